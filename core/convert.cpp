#include "core/convert.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/errors.h"

namespace grindstar {

std::string numberToText(long long value) {
    return std::to_string(value);
}

namespace {

double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The double nearest to digits with an optional '.' and fraction. strtod
// rounds correctly but reads the decimal point of the locale the toolkit may
// have set, so the '.' becomes that point first. (Floating-point from_chars
// would do without, but not every standard library has it.)
double nearestDouble(std::string_view digits) {
    std::string text(digits);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, std::localeconv()->decimal_point);
    }
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

Integer realToNumber(double value) {
    if (!std::isfinite(value)) throw OverflowError();
    const double rounded = roundHalfEven(value);
    if (rounded < kIntegerMin || rounded > kIntegerMax) throw OverflowError();
    return static_cast<Integer>(rounded);
}

Integer textToNumber(std::string_view text) {
    const std::string original(text);
    auto trim = [](std::string_view& t) {
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    };
    trim(text);
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::size_t position = 0;
    while (position < rest.size() && isDigit(rest[position])) ++position, ++digits;
    if (position < rest.size() && rest[position] == '.') {
        ++position;
        while (position < rest.size() && isDigit(rest[position])) ++position, ++digits;
    }
    if (digits == 0 || position != rest.size()) throw TypeMismatchError(original);

    // Long digit strings are out of range whatever they spell; stop before
    // strtod has to hold them.
    std::string_view whole = rest.substr(0, rest.find('.'));
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    if (whole.size() > 6) throw OverflowError();

    return realToNumber(negative ? -nearestDouble(rest) : nearestDouble(rest));
}

}  // namespace grindstar
