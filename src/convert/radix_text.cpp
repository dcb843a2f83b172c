// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/radix_text.h"

#include <cassert>

#include "convert/number_text.h"

namespace tabulo {

std::string CutAfterPoint(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, point + 1));
}

// The fraction is cut from the rendered text, not rounded: 12.9 gives "12." and -0.75 gives "-0.",
// keeping its sign.
std::string DecimalText(double value) {
    const auto rendered = RenderGeneral(value);
    assert(rendered.has_value());
    // With assertions disabled, a value that is not finite shows as "0.".
    const std::string text = rendered.value_or("0");
    return text.find('.') == std::string::npos ? text + "." : CutAfterPoint(text);
}

std::string HexText(double value) { return RenderHex(value) + "."; }

}  // namespace tabulo
