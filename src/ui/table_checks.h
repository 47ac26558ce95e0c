#pragma once

#include <functional>
#include <ranges>

// For static_asserts over the constant tables: a table found by a key holds each key once.
// Quadratic, and so only for the few dozen rows of a compile-time table.
template <std::ranges::forward_range Table, typename Key>
constexpr bool keysDistinct(const Table& table, Key key) {
    for (auto row = std::ranges::begin(table); row != std::ranges::end(table); ++row)
        for (auto other = std::next(row); other != std::ranges::end(table); ++other)
            if (std::invoke(key, *row) == std::invoke(key, *other)) return false;
    return true;
}
