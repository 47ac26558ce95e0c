#pragma once

#include <string>
#include <string_view>

// The one codec between the program's code page 850 bytes and the host's UTF-8.

std::string cp850ToUtf8(std::string_view cp850);
// A character that code page 850 lacks becomes a byte that the tokenizer rejects.
std::string utf8ToCp850(std::string_view utf8);
// External text (a file line, a terminal argument): UTF-8 when valid, else taken as code page 850.
std::string externalToCp850(std::string_view bytes);
