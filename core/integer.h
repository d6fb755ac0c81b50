#pragma once

#include <cstdint>
#include <optional>

namespace grindstar {

// Every whole number in the career is a signed 16-bit Integer.
using Integer = std::int16_t;

inline constexpr int kIntegerMax = 32767;
inline constexpr int kIntegerMin = -32768;

constexpr bool fitsInteger(long long value) {
    return value >= kIntegerMin && value <= kIntegerMax;
}

// The sum or difference, or nothing when it leaves -32768..32767.
constexpr std::optional<Integer> checkedAdd(Integer a, Integer b) {
    const int sum = int{a} + int{b};
    if (!fitsInteger(sum)) return std::nullopt;
    return static_cast<Integer>(sum);
}

constexpr std::optional<Integer> checkedSubtract(Integer a, Integer b) {
    const int difference = int{a} - int{b};
    if (!fitsInteger(difference)) return std::nullopt;
    return static_cast<Integer>(difference);
}

}  // namespace grindstar
