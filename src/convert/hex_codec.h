// SPDX-License-Identifier: GPL-3.0-or-later
// The hexadecimal display-text codec and the two text checks.
//
// Pure procedures: none keeps state or changes the text it is given. Positions and counts are in
// characters; display texts are ASCII, and any other character simply fails the checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulo {

// The answers of the checks; callers compare with CheckNG.
inline constexpr std::string_view CheckOK = "OK";
inline constexpr std::string_view CheckNG = "NG";

// The value of the n characters in front of the last character of a display text ("FF." with n 2
// gives 255); n past the start of the text reads what is there, and an empty field gives 0. A
// field of exactly eight digits whose first is above "7" reads as 32-bit two's complement
// ("FFFFFFFF." gives -1). A leading "-" is the sign of the digits after it, read as a plain
// magnitude ("-1F." gives -31). Any other non-digit counts as the digit 0.
double HexToValue(std::string_view text, std::size_t n);

// The value of a whole display text: every character before its final point.
double DisplayHexValue(std::string_view text);

// Each hexadecimal digit among the first n characters replaced by its complement to 15; any other
// character is dropped.
std::string ComplementHex(std::string_view text, std::size_t n);

// "OK" when the first n characters are decimal digits with at most one point, else "NG".
std::string_view CheckDecText(std::string_view text, std::int16_t n);

// As CheckDecText, with the upper-case digits "A" to "F" accepted as well.
std::string_view CheckHexText(std::string_view text, std::int16_t n);

}  // namespace tabulo
