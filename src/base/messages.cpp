/*
 * Builds the title, text and style of a message box without showing it. A message id is looked up
 * in the table, its style picks the title, and both composeMessage overloads end in composeText,
 * which fills in the arguments and cuts the pieces to length. A caller with translated texts
 * enters at composeText directly.
 */
#include "base/messages.h"

#include <algorithm>
#include <cstdio>

namespace {

// Buffers of the message box: the loaded text, the formatted text, the title.
constexpr std::size_t TextLimit = 254;
constexpr std::size_t FormattedLimit = 255;
constexpr std::size_t TitleLimit = 39;

std::string_view cut(std::string_view text, std::size_t limit) {
    return text.substr(0, std::min(text.size(), limit));
}

std::string hexText(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// Replaces "%s", "%X" and "%%"; a conversion without an argument of its kind stays as it is.
std::string substitute(std::string_view text, std::initializer_list<MessageArg> args) {
    std::string out;
    // Advances only when an argument is used, so arguments must come in the text's order: "%X %s"
    // given a text and then a number keeps "%X", fills "%s" and drops the number.
    const MessageArg* next = args.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' at the very end has no conversion and is copied as it is.
        char conversion = i + 1 < text.size() && text[i] == '%' ? text[i + 1] : '\0';
        if (conversion == '%') {
            out += '%';
        } else if (conversion == 's' && next != args.end() &&
                   std::holds_alternative<std::string_view>(*next)) {
            out += std::get<std::string_view>(*next++);
        } else if (conversion == 'X' && next != args.end() &&
                   std::holds_alternative<unsigned>(*next)) {
            out += hexText(std::get<unsigned>(*next++));
        } else {
            out += text[i];
            continue;
        }
        // Skips the conversion's letter too, so "%%s" gives "%s" and takes no argument.
        ++i;
    }
    return out;
}

std::string_view textOf(int id) {
    const Message* message = findMessage(id);
    return message ? message->text : std::string_view();
}

}  // namespace

const Message* findMessage(int id) {
    auto it = std::find_if(std::begin(MessageTable), std::end(MessageTable),
                           [id](const Message& m) { return m.id == id; });
    return it == std::end(MessageTable) ? nullptr : &*it;
}

int messageTitleId(unsigned style) {
    return (style & MessageError) ? ErrorTitle : MessageTitle;
}

unsigned messageStyle(int id) {
    const Message* message = findMessage(id);
    // An unknown id counts as an error: its box has the error title and an empty text.
    return message ? message->style : MessageError;
}

MessageBoxText composeText(unsigned style, std::string_view title, std::string_view text,
                           std::initializer_list<MessageArg> args) {
    // Cut before filling and again after, so a long argument can push the end of the message out.
    std::string filled = substitute(cut(text, TextLimit), args);
    return {std::string(cut(title, TitleLimit)), std::string(cut(filled, FormattedLimit)),
            style | MessageMoveable};
}

MessageBoxText composeMessage(unsigned style, int id, std::initializer_list<MessageArg> args) {
    return composeText(style, textOf(messageTitleId(style)), textOf(id), args);
}

MessageBoxText composeMessage(int id, std::initializer_list<MessageArg> args) {
    return composeMessage(messageStyle(id), id, args);
}
