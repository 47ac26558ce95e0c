#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one codec between the program's code page 850 bytes and the host's UTF-8.

// What stands for a character that code page 850 lacks: visible, and never part of a
// number, a name or an operator.
inline constexpr char MissingCharacter = '?';

// ASCII reads the same in both.
bool isAscii(std::string_view text);
std::string cp850ToUtf8(std::string_view cp850);
// A character that code page 850 lacks, and a byte that starts no valid UTF-8 sequence,
// becomes MissingCharacter, which the tokenizer rejects as a bad token.
std::string utf8ToCp850(std::string_view utf8);
// External text (a file line, a terminal argument): UTF-8 when valid, else taken as code page 850.
std::string externalToCp850(std::string_view bytes);
// The same into text, whose storage is reused from one line of input to the next.
void externalToCp850(std::string_view bytes, std::string& text);
// The same where the bytes are: code page 850 never takes more bytes than UTF-8, so a long
// line needs no second buffer. Returns the new length.
std::size_t externalToCp850InPlace(char* bytes, std::size_t size);
