#pragma once

#include <string>
#include <string_view>
#include <vector>

// A function body in user form names its parameters; in internal form each parameter is a
// reference: '#' for the first, "#1", "#2" ... for the others (the first of equal names wins).

// Drops white space, except one character right after a name, which keeps it apart from
// what follows.
std::string toInternalForm(std::string_view body, const std::vector<std::string>& parameters);
// A reference without a parameter of its index becomes '?'.
std::string toUserForm(std::string_view internal, const std::vector<std::string>& parameters);
