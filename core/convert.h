#pragma once

#include <string>
#include <string_view>

#include "core/integer.h"

namespace grindstar {

// Plain decimal: a minus sign before a negative value, no leading blank.
std::string numberToText(long long value);

// Rounds to the nearest whole number, an exact half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Throws OverflowError when the
// result leaves -32768..32767.
Integer realToNumber(double value);

// The Integer a text spells: optional blanks, an optional sign, digits and an
// optional fraction, rounded half to even. Throws TypeMismatchError for empty
// or non-numeric text and OverflowError when out of range.
Integer textToNumber(std::string_view text);

}  // namespace grindstar
