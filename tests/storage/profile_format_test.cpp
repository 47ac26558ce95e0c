#include "storage/profile_format.h"

#include <gtest/gtest.h>

#include "symbols/stored_symbols.h"

#include <random>

namespace {

TEST(ProfileFormat, RoundTripsAnyNamesAndBytes) {
    ProfileRecords records{
        {{"TALLYPAD", "VERSION"}, std::string("\x08\x02\x01\x02", 4)},
        {{"TALLYPAD", "EMPTY"}, ""},
        {{"app with space", "key%\n\x01\xff"}, std::string("\0\r\n \xff", 5)},
    };
    std::string text = formatProfileText(records);
    EXPECT_EQ(parseProfileText(text), records);
    EXPECT_FALSE(readProfileText(text).unreadableLines);
    EXPECT_NE(text.find("TALLYPAD VERSION 08020102\n"), std::string::npos);
    EXPECT_NE(text.find("TALLYPAD EMPTY -\n"), std::string::npos);
    EXPECT_NE(text.find("app%20with%20space key%25%0a%01%ff 000d0a20ff\n"), std::string::npos);
}

TEST(ProfileFormat, SkipsEveryLineThatDoesNotParseAndKeepsTheRest) {
    const char* damaged[] = {
        "",
        "garbage",
        "TALLYPAD MODE",           // cut before the bytes
        "TALLYPAD MODE 0",         // odd number of digits
        "TALLYPAD MODE 0g",        // not hex
        "TALLYPAD MODE  0102",     // empty field
        " MODE 0102",              // empty application
        "TALLYPAD MO%2 0102",      // escape cut short
        "TALLYPAD MO%zz 0102",     // escape not hex
        "TALLYPAD MODE 01 02",     // a fourth field
        "TAL\x01LYPAD MODE 0102",  // raw control byte in a name
        "\xff\xfe\x00\x01",
    };
    for (const char* line : damaged) {
        std::string text = std::string("TALLYPAD A 01\n") + line + "\nTALLYPAD B 02\r\n";
        ProfileRecords records = parseProfileText(text);
        ProfileRecords expected{{{"TALLYPAD", "A"}, "\x01"}, {{"TALLYPAD", "B"}, "\x02"}};
        EXPECT_EQ(records, expected) << "line: " << line;
        // An empty line loses nothing; every other one is a line the file could not give.
        EXPECT_EQ(readProfileText(text).unreadableLines, *line != '\0') << "line: " << line;
    }
}

// A file is read a block at a time: where the blocks end changes nothing, a line longer than
// any record's is damage wherever it is cut, and a record one byte beyond its bound is too.
TEST(ProfileFormat, ReadsTheSameInBlocksOfAnySize) {
    const std::string overLong(2 * MaxFunctionsRecordSize + 1000, '0');
    const std::string text =
        "# TallyPad profile: application key bytes-in-hex\r\n"
        "TALLYPAD A 01\r\n"
        "TALLYPAD FUNCTIONS " +
        overLong +
        "\n"
        "\n"
        "TALLYPAD B 0203\n"
        "TALLYPAD VARIABLES " +
        std::string(2 * MaxVariablesRecordSize + 2, 'a') +
        "\n"
        "TALLYPAD C 04";
    const ProfileRecords expected{
        {{"TALLYPAD", "A"}, "\x01"}, {{"TALLYPAD", "B"}, "\x02\x03"}, {{"TALLYPAD", "C"}, "\x04"}};
    for (std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, text.size()}) {
        ProfileTextReader reader;
        for (std::size_t at = 0; at < text.size(); at += block)
            reader.read(std::string_view(text).substr(at, block));
        ParsedProfileText parsed = reader.finish();
        EXPECT_EQ(parsed.records, expected) << "blocks of " << block;
        EXPECT_TRUE(parsed.unreadableLines) << "blocks of " << block;
    }
}

TEST(ProfileFormat, TheLastOfTwoLinesForOneRecordWins) {
    ProfileRecords records = parseProfileText("T K 01\nT K 0203\n");
    EXPECT_EQ(records.at({"T", "K"}), "\x02\x03");
}

// Random bytes and random damage to a good file: parsing never fails and whatever it
// returns can be written and read back unchanged.
TEST(ProfileFormat, RandomBytesParseToSomethingConsistent) {
    std::mt19937 random(12345);
    std::string good = formatProfileText({{{"TALLYPAD", "OPTIONS"}, std::string(28, '\x01')},
                                          {{"TALLYPAD", "MODE"}, "\x02\x0c\x05\x10\x23"}});
    for (int round = 0; round < 500; ++round) {
        std::string text = good;
        if (round % 2) {
            text.resize(random() % 400);
            for (char& c : text) c = static_cast<char>(random());
        } else {
            for (int k = 0; k < 3; ++k) text[random() % text.size()] = static_cast<char>(random());
        }
        ProfileRecords records = parseProfileText(text);
        EXPECT_EQ(parseProfileText(formatProfileText(records)), records);
    }
}

}  // namespace
