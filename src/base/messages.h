#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// The program's message table: every text a message box shows, with the style its caller
// uses. The window shows them in message boxes, the terminal calculator on standard error.

enum MessageStyle : unsigned {
    MessageOk = 0x0000,
    MessageYesNo = 0x0004,
    MessageWarning = 0x0020,
    MessageError = 0x0040,  // error icon; its boxes are titled "Error Message"
    MessageMoveable = 0x4000,
};

enum MessageReply : int { ReplyOk = 1, ReplyYes = 6, ReplyNo = 7 };

enum MessageId : int {
    SymbolNotUpdated = 1,
    VariableSpaceExhausted = 2,
    FunctionSpaceExhausted = 3,
    ErrorTitle = 4,
    MessageTitle = 5,
    ProfileVersionQuestion = 7,
    ImportOpenFailed = 8,
    ExportOpenFailed = 9,
    ExportAborted = 10,
    ImportAborted = 11,
    FloatingPointQuestion = 13,
};

// Marks a text for Qt's translation tools; the window translates it where it shows it, the
// core and the terminal calculator keep it as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

struct Message {
    int id;
    std::string_view text;  // "%s" takes a text argument, "%X" a number
    unsigned style;         // as its callers raise it
};

inline constexpr Message MessageTable[] = {
    {SymbolNotUpdated,
     QT_TRANSLATE_NOOP("Messages",
                       "The symbol could not be updated. Check that the declaration is valid."),
     MessageError},
    {VariableSpaceExhausted, QT_TRANSLATE_NOOP("Messages", "Variable list space exhausted."),
     MessageError},
    {FunctionSpaceExhausted, QT_TRANSLATE_NOOP("Messages", "Function list space exhausted."),
     MessageError},
    {ErrorTitle, QT_TRANSLATE_NOOP("Messages", "Error Message"), MessageOk},
    {MessageTitle, QT_TRANSLATE_NOOP("Messages", "Message"), MessageOk},
    {ProfileVersionQuestion,
     QT_TRANSLATE_NOOP(
         "Messages",
         "The INI file is either newer or much older than the current program version. "
         "Proceed anyway?"),
     MessageYesNo | MessageWarning},
    {ImportOpenFailed,
     QT_TRANSLATE_NOOP("Messages", "Symbol file '%s' could not be opened for import."),
     MessageError},
    {ExportOpenFailed,
     QT_TRANSLATE_NOOP("Messages", "Symbol file '%s' could not be opened for export."),
     MessageError},
    {ExportAborted,
     QT_TRANSLATE_NOOP("Messages", "Symbol could not be exported/written to file. Export aborted."),
     MessageError},
    {ImportAborted,
     QT_TRANSLATE_NOOP("Messages", "Symbol could not be imported/read from file. Import aborted."),
     MessageError},
    {FloatingPointQuestion,
     QT_TRANSLATE_NOOP(
         "Messages",
         "Floating point exception (%X). This may sometimes be caused by a corrupt INI file. In "
         "order to correct the problem you may have to delete the file %s and restart the "
         "calculator. You can choose to ignore the exception at your own risk. Ignore?"),
     MessageYesNo},
};

static_assert(
    [] {
        for (const Message& a : MessageTable)
            for (const Message& b : MessageTable)
                if (&a != &b && a.id == b.id) return false;
        return true;
    }(),
    "an id names one message");

// Nullptr for an id the table does not hold.
const Message* findMessage(int id);

// What a message box shows: title, text and style (always moveable).
struct MessageBoxText {
    std::string title;
    std::string text;
    unsigned style;
};

using MessageArg = std::variant<std::string_view, unsigned>;

// The text is the table's, with each "%s" and "%X" replaced by the next argument of its
// kind; an argument never acts as a format. Texts are cut as the message buffers would.
MessageBoxText composeMessage(unsigned style, int id, std::initializer_list<MessageArg> args = {});
// With the style the table gives the message.
MessageBoxText composeMessage(int id, std::initializer_list<MessageArg> args = {});

// The pieces for a box in another language: the title's id for a style, the style the table
// gives a message, and the box from the translated title and text, cut and filled the same way.
int messageTitleId(unsigned style);
unsigned messageStyle(int id);
MessageBoxText composeText(unsigned style, std::string_view title, std::string_view text,
                           std::initializer_list<MessageArg> args = {});
