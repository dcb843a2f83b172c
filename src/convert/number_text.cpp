// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/number_text.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tabulo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns pos unchanged when no digit stands there, which is how the callers recognise an empty
// run.
std::size_t SkipDigits(std::string_view s, std::size_t pos) {
    while (pos < s.size() && IsDigit(s[pos])) ++pos;
    return pos;
}

// The parts of a decimal number text that the two parses recognise. Positions index the text.
struct NumberShape {
    bool negative = false;
    std::size_t begin = 0;  // first character after the sign
    std::size_t int_end = 0;
    std::size_t frac_begin = 0;
    std::size_t frac_end = 0;
    std::size_t end = 0;  // one past the mantissa, or past the exponent when there is one
    bool has_exponent = false;
    // A point needs a digit on at least one side: "5." and ".5" have digits, "-." has none.
    bool HasDigits() const { return int_end > begin || frac_end > frac_begin; }
};

// Never fails: a part that is absent becomes an empty range, and reading stops at a second point.
// "-1.5" gives begin 1, int_end 2, frac_begin 3, and 4 for both frac_end and end. An exponent is
// left to the caller.
NumberShape ReadMantissa(std::string_view s, std::size_t pos) {
    NumberShape shape;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        shape.negative = s[pos] == '-';
        ++pos;
    }
    shape.begin = pos;
    shape.int_end = SkipDigits(s, pos);
    shape.frac_begin = shape.frac_end = shape.end = shape.int_end;
    if (shape.end < s.size() && s[shape.end] == '.') {
        shape.frac_begin = shape.end + 1;
        shape.frac_end = SkipDigits(s, shape.frac_begin);
        shape.end = shape.frac_end;
    }
    return shape;
}

// Whether an out-of-range text overflowed (true) or underflowed (false): the decimal exponent of
// its leading non-zero digit, plus the written exponent, tells.
bool Overflows(std::string_view s, const NumberShape& shape) {
    // The power of ten just above the value: 3 for "123", -3 for "0.00012". With the exponent
    // added, "1e400" gives 401 and "1e-400" gives -399; out-of-range values lie so far from 1 that
    // the sign decides.
    std::int64_t magnitude = 0;
    std::size_t i = shape.begin;
    while (i < shape.int_end && s[i] == '0') ++i;
    if (i < shape.int_end) {
        magnitude = static_cast<std::int64_t>(shape.int_end - i);
    } else {
        std::size_t j = shape.frac_begin;
        while (j < shape.frac_end && s[j] == '0') ++j;
        magnitude = -static_cast<std::int64_t>(j - shape.frac_begin);
    }
    if (shape.has_exponent) {
        // With or without a fraction, frac_end is the index of the 'e', so the exponent starts one
        // further.
        std::size_t e = shape.frac_end + 1;
        bool negative_exponent = false;
        if (s[e] == '+' || s[e] == '-') negative_exponent = s[e++] == '-';
        std::int64_t exponent = 0;
        // Stops once the exponent reaches a million, so that a long run of digits cannot overflow
        // the integer.
        for (; e < shape.end && exponent < 1'000'000; ++e) exponent = exponent * 10 + (s[e] - '0');
        magnitude += negative_exponent ? -exponent : exponent;
    }
    return magnitude > 0;
}

// Parses the unsigned part of a recognised number exactly; from_chars takes no leading '+'.
double ParseShape(std::string_view s, const NumberShape& shape) {
    const char* first = s.data() + shape.begin;
    const char* last = s.data() + shape.end;
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both directions with the same error and leaves value untouched, so
        // the result is chosen here.
        value = Overflows(s, shape) ? HUGE_VAL : 0.0;
    } else {
        assert(ec == std::errc{} && ptr == last);
    }
    // Negating last keeps the sign of a zero: "-0." gives negative zero.
    return shape.negative ? -value : value;
}

}  // namespace

double LenientParse(std::string_view text) {
    NumberShape shape = ReadMantissa(text, 0);
    if (!shape.HasDigits()) return 0;
    if (shape.end < text.size() && (text[shape.end] == 'e' || text[shape.end] == 'E')) {
        std::size_t e = shape.end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        std::size_t exponent_end = SkipDigits(text, e);
        // An 'e' with no digits after it is not part of the number: "2e+" reads as 2, and end
        // stays at the 'e'.
        if (exponent_end > e) {
            shape.has_exponent = true;
            shape.end = exponent_end;
        }
    }
    return ParseShape(text, shape);
}

std::optional<double> StrictConvert(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    NumberShape shape = ReadMantissa(text, 0);
    // ReadMantissa stops before an exponent, so "1e5" leaves end at 1 and is refused here like any
    // other leftover.
    if (!shape.HasDigits() || shape.end != text.size()) return std::nullopt;
    double value = ParseShape(text, shape);
    // Without an exponent, a text of 400 nines still overflows to infinity and is refused; a
    // fraction too small for a double passes as zero.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes the digits and the exponent from to_chars and places the point itself. 1234.5 comes as
// 1.23450000000000e+03: digits "12345", exponent 3, so four digits stand before the point.
std::optional<std::string> RenderGeneral(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return std::string("0");

    // Fifteen significant digits, correctly rounded: d.dddddddddddddde±x.
    std::array<char, 32> buffer{};
    // Precision 14 counts the digits after the point. The longest result, with a sign and a
    // three-digit exponent, has 22 characters and fits the buffer.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific, 14);
    assert(ec == std::errc{});
    std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    const std::size_t e_pos = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e_pos))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::string_view exponent_text = scientific.substr(e_pos + 1);
    // from_chars accepts a '-' but not a '+'.
    if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

    // Digits before the point; zero or less means the number starts with "0.".
    const int before_point = exponent + 1;
    std::string text = negative ? "-" : "";
    if (before_point <= 0) {
        text += "0.";
        // 0.0012 has exponent -3, so before_point is -2 and two zeros go between "0." and "12".
        text.append(static_cast<std::size_t>(-before_point), '0');
        text += digits;
    } else if (static_cast<std::size_t>(before_point) >= digits.size()) {
        text += digits;
        // Puts back the zeros stripped above: 1200 has digits "12" and before_point 4, so two are
        // added.
        text.append(static_cast<std::size_t>(before_point) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(before_point));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(before_point));
    }
    return text;
}

double RoundHalfEven(double value) {
    double floor = std::floor(value);
    const double fraction = value - floor;  // exact: value and its floor are within 1
    // 2.5 stays at 2 and 3.5 goes to 4. For -2.5 the floor is -3, which is odd, so the result is
    // -2; fmod gives -1 there, hence the test against 0 and not 1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) floor += 1;
    return floor;
}

std::string RenderHex(double value) {
    // The upper bound is open because 2147483647.5 would round to 2147483648, whose 32 bits are
    // those of the lowest negative value.
    assert(value > -2147483648.5 && value < 2147483647.5);
    const double rounded = RoundHalfEven(value);
    // Casting a double that the integer type cannot hold is undefined, so where assert is compiled
    // out, infinities, NaN and huge values become 0.
    std::int64_t whole = std::isfinite(rounded) && std::fabs(rounded) < 4294967296.0
                             ? static_cast<std::int64_t>(rounded)
                             : 0;
    // The mask keeps the low 32 bits: -1 gives FFFFFFFF and -255 gives FFFFFF01.
    const auto bits = static_cast<std::uint32_t>(whole & 0xFFFFFFFF);  // two's complement
    std::array<char, 8> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16);
    assert(ec == std::errc{});
    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string CopiedNumber(std::string_view number) {
    if (number.ends_with('.')) number.remove_suffix(1);
    return std::string(number);
}

}  // namespace tabulo
