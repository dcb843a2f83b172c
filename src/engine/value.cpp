// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/value.h"

#include "convert/number_text.h"

namespace tabulo {

// Case counts: a cell holding "Ops" does not match "OPS", so an operator key pressed after percent
// is handled in full instead of only replacing the pending one.
bool Value::Is(std::string_view tag) const {
    const auto* text = std::get_if<std::string>(&content_);
    return text != nullptr && *text == tag;
}

std::optional<double> Value::Numeric() const {
    if (const auto* number = std::get_if<double>(&content_)) return *number;
    return StrictConvert(std::get<std::string>(content_));
}

double Value::Lenient() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return LenientParse(*text);
    const double number = std::get<double>(content_);
    // The trip through text drops binary noise: 0.1 + 0.2, held as 0.30000000000000004, comes back
    // as 0.3. A number without a rendering is returned as held.
    const auto rendered = RenderGeneral(number);
    return rendered ? LenientParse(*rendered) : number;
}

std::optional<std::string> Value::Render() const {
    const auto number = Numeric();
    if (!number) return std::nullopt;
    return RenderGeneral(*number);
}

// The marks keep the two kinds apart: the text 5 comes out in quotes, the number 5 as #5.
std::string Value::Describe() const {
    std::string description;
    if (const auto* text = std::get_if<std::string>(&content_)) {
        description.append(1, '"').append(*text).append(1, '"');
    } else {
        description.append(1, '#').append(
            RenderGeneral(std::get<double>(content_)).value_or("non-finite"));
    }
    return description;
}

}  // namespace tabulo
