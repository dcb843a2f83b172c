// SPDX-License-Identifier: GPL-3.0-or-later
// The display texts that a radix switch writes, and the cut it applies to decimal texts.
#pragma once

#include <string>
#include <string_view>

namespace tabulo {

// The lowest and highest values of the hexadecimal mode (signed 32 bits).
inline constexpr double kHexMin = -2147483648.0;
inline constexpr double kHexMax = 2147483647.0;

inline bool InHexRange(double value) { return value >= kHexMin && value <= kHexMax; }

// A decimal text cut right after its first point ("12.5" gives "12.", "-0.75" gives "-0.");
// a text that ends with its point, or has none, is returned as it is.
std::string CutAfterPoint(std::string_view text);

// The decimal display text of a value: its general rendering with the fraction dropped,
// ending with the point ("255.", "-12.", "0.").
std::string DecimalText(double value);

// The hexadecimal display text of a value within the hexadecimal range ("FF.", "FFFFFFFF.").
std::string HexText(double value);

}  // namespace tabulo
