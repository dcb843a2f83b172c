// SPDX-License-Identifier: GPL-3.0-or-later
// Number entry: the display text is built one key at a time, in the Readout itself.
#include <string>
#include <string_view>

#include "convert/hex_codec.h"
#include "convert/radix_text.h"
#include "engine/engine.h"

namespace tabulo {
namespace {

// The part of a display text before its first point.
std::string_view BeforePoint(std::string_view text) { return text.substr(0, text.find('.')); }

bool HasDigit(std::string_view text) {
    for (char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) return true;
    return false;
}

}  // namespace

void Engine::Number_Click(std::int16_t index) {
    window_.FocusEquals();
    const std::string digit = window_.KeyCaption(KeyArray::Number, index);
    if (IsHex()) {
        HexDigit(digit);
    } else {
        DecDigit(index, digit);
    }
}

void Engine::HexDigit(const std::string& digit) {
    if (DigitCount > 7) return;
    const bool negative = EntryState.Is(tag::NEG);
    // A leading zero is swallowed; after a pending minus it also drops the sign.
    if ((DigitCount == 0 || negative) && digit == "0") {
        EntryState = tag::NUMS;
        SetReadout(text::Zero);
        HexValue = 0;
        return;
    }
    std::string text;
    if (negative) {
        text = "-" + digit + ".";
    } else if (DigitCount == 0) {
        text = digit + ".";
    } else {
        text = std::string(BeforePoint(ReadoutText())) + digit + ".";
    }
    // A recalled text counts on from the earlier DigitCount, so the count alone does not keep
    // an entry within eight digits; nor does it keep a negative entry above the bottom of the
    // range.
    const std::size_t digits = BeforePoint(text).size() - (text.starts_with('-') ? 1 : 0);
    const double value = DisplayHexValue(text);
    if (digits > 8 || value < kHexMin) return;
    SetReadout(text);
    ++DigitCount;
    EntryState = tag::NUMS;
    HexValue = value;
}

void Engine::DecDigit(std::int16_t index, const std::string& digit) {
    if (index > 9 || DigitCount > 9) return;
    ++DigitCount;
    // Outside an entry the text restarts from the point, behind a pending minus.
    const bool negative_start = EntryState.Is(tag::NEG);
    const bool restart = !EntryState.Is(tag::NUMS);
    if (restart) PointEntered = False;
    const std::string readout = !restart         ? ReadoutText()
                                : negative_start ? std::string("-.")
                                                 : std::string(".");
    // An entry begun after a pending minus is built exactly like a positive one, behind its
    // sign ("-0." then 3 gives "-3."); a negative text recalled into the display is extended as
    // it stands.
    const bool behind_sign = readout.starts_with('-') && (negative_start || readout == "-0.");
    const std::string sign = behind_sign ? "-" : "";
    const std::string_view body = std::string_view(readout).substr(sign.size());
    std::string text;
    if (PointEntered) {
        text = readout + digit;
    } else if (DigitCount == 1 && digit == "0") {
        DigitCount = 0;
        text = sign + std::string(text::Zero);
    } else if (body != text::Zero) {
        text = sign + std::string(BeforePoint(body)) + digit + ".";
    } else {
        text = sign + digit + ".";
    }
    SetReadout(text);
    EntryState = tag::NUMS;
}

void Engine::Decimal_Click() {
    window_.FocusEquals();
    if (IsHex()) return;
    if (EntryState.Is(tag::NEG)) {
        SetReadout("-0.");
    } else if (!EntryState.Is(tag::NUMS)) {
        SetReadout(text::Zero);
    }
    PointEntered = True;
    EntryState = tag::NUMS;
}

void Engine::DeleteDigit() {
    if (!EntryState.Is(tag::NUMS)) return;
    if (DigitCount > 1) {
        --DigitCount;
        const std::string readout = ReadoutText();
        const std::size_t n = readout.size();
        const std::size_t keep = n >= 2 ? n - 2 : 0;
        std::string text;
        if (IsHex() || readout.ends_with(text::Point)) {
            text = readout.substr(0, keep) + ".";  // the last digit before the point goes
        } else {
            text = readout.substr(0, n - 1);  // the last digit after the point goes
        }
        if (!HasDigit(text)) {  // a recalled text can hold fewer digits than were counted
            ClearDigits();
            if (IsHex()) HexValue = 0;
            return;
        }
        SetReadout(text);
        if (IsHex()) HexValue = DisplayHexValue(text);
    } else if (DigitCount == 1) {
        ClearDigits();
        HexValue = 0;
    }
}

void Engine::ClearDigits() {
    DigitCount = 0;
    SetReadout(text::Zero);
    PointEntered = False;
}

}  // namespace tabulo
