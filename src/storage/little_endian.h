/*
 * Moves integers to and from byte arrays with shifts, lowest byte first, so host byte order and
 * alignment don't matter.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Record fields are little-endian whatever the host is.

template <class T>
void storeLittleEndian(unsigned char* out, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    // As a 16-bit value, 0x1234 is stored as 0x34, then 0x12.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

template <class T>
T loadLittleEndian(const unsigned char* in) {
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<std::make_unsigned_t<T>>(bits |
                                                    (std::make_unsigned_t<T>(in[i]) << (8 * i)));
    return static_cast<T>(bits);
}
