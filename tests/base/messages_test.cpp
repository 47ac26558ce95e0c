/*
 * Checks how composeMessage() turns a message id, or a style and an id, into title, text and
 * style. The id selects a table entry, the error bit selects the title, the arguments replace the
 * conversions in the text, and the result is cut to the buffer's length.
 */
#include "base/messages.h"

#include <gtest/gtest.h>

namespace {

TEST(Messages, ErrorBoxesAreTitledErrorMessageAndAllAreMoveable) {
    MessageBoxText error = composeMessage(VariableSpaceExhausted);
    EXPECT_EQ(error.title, "Error Message");
    EXPECT_EQ(error.text, "Variable list space exhausted.");
    EXPECT_EQ(error.style, MessageError | MessageMoveable);

    MessageBoxText question = composeMessage(ProfileVersionQuestion);
    EXPECT_EQ(question.title, "Message");
    EXPECT_EQ(question.style, 0x4024u);

    // A style passed by the caller replaces the one in the table: the same question that is titled
    // "Message" above becomes "Error Message" once the error bit is given. The moveable bit is
    // still added.
    EXPECT_EQ(composeMessage(MessageYesNo, FloatingPointQuestion).style, 0x4004u);
    EXPECT_EQ(composeMessage(MessageError | MessageYesNo, ProfileVersionQuestion).title,
              "Error Message");
}

TEST(Messages, ArgumentsFillTheirConversionsAndNeverActAsFormats) {
    EXPECT_EQ(composeMessage(ImportOpenFailed, {"sym.txt"}).text,
              "Symbol file 'sym.txt' could not be opened for import.");
    // Percent signs inside an argument must come out as plain text; without arguments the message
    // keeps its own %s.
    EXPECT_EQ(composeMessage(ExportOpenFailed, {"%s%n%X"}).text,
              "Symbol file '%s%n%X' could not be opened for export.");
    EXPECT_EQ(composeMessage(ImportOpenFailed).text,
              "Symbol file '%s' could not be opened for import.");

    // Numbers and strings can be mixed: 0x8F fills a hexadecimal conversion and the file name a
    // later one.
    std::string fp = composeMessage(FloatingPointQuestion, {0x8Fu, "tallypad.ini"}).text;
    EXPECT_TRUE(fp.starts_with("Floating point exception (8F). This may"));
    EXPECT_NE(fp.find("delete the file tallypad.ini and restart"), std::string::npos);
}

TEST(Messages, TextsAreCutToTheMessageBuffer) {
    std::string longName(400, 'n');
    std::string text = composeMessage(ImportOpenFailed, {longName}).text;
    // 255 characters remain of a text that would pass 400 with the long name.
    EXPECT_EQ(text.size(), 255u);
    EXPECT_TRUE(text.starts_with("Symbol file 'nnn"));
}

TEST(Messages, OnlyTheTableIdsExist) {
    for (int id : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13}) EXPECT_NE(findMessage(id), nullptr) << id;
    for (int id : {0, 6, 12, 14}) EXPECT_EQ(findMessage(id), nullptr) << id;
    // An unknown id gives an empty text rather than a failure.
    EXPECT_EQ(composeMessage(6).text, "");
}

}  // namespace
