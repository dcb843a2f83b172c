// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/hex_codec.h"

#include <algorithm>

namespace tabulo {
namespace {

// The value of a hexadecimal digit, or -1 for any other character.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kDigits = "0123456789ABCDEF";

// The first n characters of text, n clamped to what is there.
std::string_view Head(std::string_view text, std::int16_t n) {
    return text.substr(0, static_cast<std::size_t>(std::clamp<int>(n, 0, int(text.size()))));
}

// Digits read right to left with weights 1, 16, 256, ...; a non-digit adds nothing. Zeros add
// nothing either, so that leading zeros past the range of a double (whose weight is infinite)
// leave the value alone.
double PlainValue(std::string_view field) {
    double value = 0;
    double weight = 1;
    for (auto it = field.rbegin(); it != field.rend(); ++it) {
        if (const int d = DigitValue(*it); d > 0) value += weight * d;
        weight *= 16;
    }
    return value;
}

std::string_view Check(std::string_view text, std::int16_t n, bool hex_letters) {
    bool point_seen = false;
    for (char c : Head(text, n)) {
        if ((c >= '0' && c <= '9') || (hex_letters && c >= 'A' && c <= 'F')) continue;
        if (c == '.' && !point_seen) {
            point_seen = true;
            continue;
        }
        return CheckNG;
    }
    return CheckOK;
}

}  // namespace

double HexToValue(std::string_view text, std::size_t n) {
    if (text.empty()) return 0;
    // The field is the n characters just before the last one (the display's point).
    const std::string_view before_point = text.substr(0, text.size() - 1);
    const std::size_t count = std::min(n, before_point.size());
    const std::string_view field = before_point.substr(before_point.size() - count);
    if (field.empty()) return 0;

    if (field.front() == '-') return -PlainValue(field.substr(1));
    const bool eight_digits =
        field.size() == 8 && std::ranges::all_of(field, [](char c) { return DigitValue(c) >= 0; });
    if (eight_digits && field.front() > '7') {
        // Two's complement: -(value of the complemented digits + 1).
        return -(PlainValue(ComplementHex(field, 8)) + 1);
    }
    return PlainValue(field);
}

double DisplayHexValue(std::string_view text) {
    return text.empty() ? 0 : HexToValue(text, text.size() - 1);
}

std::string ComplementHex(std::string_view text, std::size_t n) {
    std::string result;
    for (char c : text.substr(0, n)) {
        const int d = DigitValue(c);
        if (d >= 0) result += kDigits[static_cast<std::size_t>(15 - d)];
    }
    return result;
}

std::string_view CheckDecText(std::string_view text, std::int16_t n) {
    return Check(text, n, false);
}

std::string_view CheckHexText(std::string_view text, std::int16_t n) {
    return Check(text, n, true);
}

}  // namespace tabulo
