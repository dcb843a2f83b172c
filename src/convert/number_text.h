// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the four conversions between display texts and doubles.
//
// All of them are locale-independent ("." is the point everywhere) and exact: they are built on
// std::from_chars and std::to_chars, never on strtod or printf.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulo {

// A display text as the copy icon gives it to other programs: without the point that ends a
// whole number ("15." gives "15", "1.5" stays).
std::string CopiedNumber(std::string_view number);

// The longest beginning of `text` that reads as a decimal number: an optional sign, digits with at
// most one point, an optional exponent. Reading stops at the first character that does not fit
// ("-1F." reads as -1); a text without such a beginning reads as 0. A magnitude beyond the range
// of a double reads as an infinity, one below it as zero.
double LenientParse(std::string_view text);

// The whole text, leading and trailing blanks aside, as a decimal number: an optional sign, then
// digits with at most one point and at least one digit (".5", "12.", "-0." are numbers). Anything
// else, an exponent included, cannot be converted and gives no value.
std::optional<double> StrictConvert(std::string_view text);

// General-number rendering: at most 15 significant digits, no grouping, "-" for a negative value,
// no trailing zeros and no point for a whole number. It never uses an exponent form: very large or
// very small magnitudes come out in plain positional notation. Negative zero renders as "0".
// A value that is not finite has no rendering.
std::optional<std::string> RenderGeneral(double value);

// Hexadecimal rendering: rounded to the nearest integer (halves to the even neighbour), upper-case
// digits without leading zeros ("0" for zero), a negative value as the eight digits of its 32-bit
// two's complement. The value must lie within -2147483648.5 < value < 2147483647.5.
std::string RenderHex(double value);

// Rounds to the nearest integer, a value exactly halfway going to the even neighbour.
double RoundHalfEven(double value);

}  // namespace tabulo
