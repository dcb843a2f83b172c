// SPDX-License-Identifier: GPL-3.0-or-later
// The dynamically typed state cell: a number or a text, taking the kind of what is assigned.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tabulo {

class Value {
public:
    Value() = default;  // the number 0
    Value(double number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}

    // Tag test: true only when the cell holds exactly this text (a number equals no tag).
    bool Is(std::string_view tag) const;

    // Numeric value: a number as held, a text by the strict conversion (which may fail).
    std::optional<double> Numeric() const;

    // Lenient value: a text by the lenient parse, a number rounded to 15 significant digits.
    double Lenient() const;

    // Rendering: the general-number rendering of the numeric value, when there is one.
    std::optional<std::string> Render() const;

    bool operator==(const Value&) const = default;

    // For diagnostics and tests: the text held, or the number's rendering with a "#" in front.
    std::string Describe() const;

private:
    std::variant<double, std::string> content_;
};

}  // namespace tabulo
