#pragma once

#include <cstdint>

namespace grindstar {

// Every whole number in the career is a signed 16-bit Integer.
using Integer = std::int16_t;

inline constexpr int kIntegerMax = 32767;
inline constexpr int kIntegerMin = -32768;

constexpr bool fitsInteger(long long value) {
    return value >= kIntegerMin && value <= kIntegerMax;
}

}  // namespace grindstar
