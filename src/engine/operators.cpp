// SPDX-License-Identifier: GPL-3.0-or-later
// The operator keys and percent: an immediate-execution calculation in either radix.
#include <cassert>
#include <string>

#include "convert/hex_codec.h"
#include "convert/number_text.h"
#include "convert/radix_text.h"
#include "engine/engine.h"

namespace tabulo {
namespace {

// The widest decimal result the display shows, and the widest percentage.
constexpr std::size_t kResultWidth = 14;
constexpr std::size_t kPercentWidth = 13;

// Whether the whole part of a rendered number, sign and point included, fits the display: a cut
// there would show a different number. A percentage cut to 13 characters gets its point back.
bool WholePartFits(std::string_view text) {
    return text.substr(0, text.find('.')).size() + 1 <= kResultWidth;
}

}  // namespace

void Engine::Operator_Click(std::int16_t index) {
    window_.FocusEquals();
    const std::string key = window_.KeyCaption(KeyArray::Operator, index);
    if (EntryState.Is(tag::OPS)) {  // an operator was the last key: this one replaces it
        PendingOp = key;
        return;
    }
    DigitCount = 0;
    const bool go_on = IsHex() ? HexadecimalBranch(key) : DecimalBranch(key);
    if (!go_on || EntryState.Is(tag::NEG)) return;
    if (IsHex()) MinusSignStep();
    EntryState = tag::OPS;
    PendingOp = key;
}

bool Engine::DecimalBranch(const std::string& key) {
    DecEntry = ReadoutText();
    if (EntryState.Is(tag::NUMS) && !DecAccumulator.Is(tag::Change)) ++OperandCount;
    if (OperandCount == 1) {
        DecAccumulator = ReadoutText();
        TakeMinusAsSign(key);
        return true;
    }
    if (!DecimalEvaluation()) return false;
    OperandCount = 1;
    return true;
}

bool Engine::DecimalEvaluation() {
    DecOperand = DecEntry;
    const auto accumulator = DecAccumulator.Numeric();
    const auto operand = DecOperand.Numeric();
    // A text the strict conversion cannot read never enters a calculation: it is an overflow.
    auto both = [&] { return accumulator && operand; };

    if (PendingOp.Is("+")) {
        DecAccumulator = DecAccumulator.Lenient() + DecOperand.Lenient();
    } else if (PendingOp.Is("-")) {
        if (!both()) return MessageThenClear(text::Overflow);
        DecAccumulator = *accumulator - *operand;
    } else if (PendingOp.Is("X") || PendingOp.Is(tag::Percent)) {
        if (!both()) return MessageThenClear(text::Overflow);
        DecAccumulator = *operand * *accumulator;
    } else if (PendingOp.Is("/")) {
        if (!operand) return MessageThenClear(text::Overflow);
        if (*operand == 0) return MessageThenClear(text::DivideByZero);
        if (!accumulator) return MessageThenClear(text::Overflow);
        DecAccumulator = *accumulator / *operand;
    } else if (PendingOp.Is(tag::Equals)) {
        DecAccumulator = DecOperand;
    }

    const auto result = DecAccumulator.Numeric();
    if (!result) return MessageThenClear(text::Overflow);
    ShowDecimalResult(*result);
    return true;
}

void Engine::ShowDecimalResult(double result) {
    const auto rendered = RenderGeneral(result);  // none for a result beyond the doubles
    std::string text = rendered.value_or("");
    if (text.find('.') == std::string::npos) text += '.';
    if (!rendered || !WholePartFits(text)) {
        window_.ShowMessage(text::Overflow, Icon::Exclamation);
        SetReadout(text::Zero);
        DecAccumulator = 0.0;
        return;
    }
    SetReadout(text.substr(0, kResultWidth));  // fractional digits are cut, not rounded
}

void Engine::TakeMinusAsSign(const std::string& key) {
    // After a load with an operation pending, a minus is the sign of the next entry.
    if (!PendingOp.Is(tag::Equals) && !EntryState.Is(tag::NUMS) && key == "-") {
        EntryState = tag::NEG;
    }
}

bool Engine::MessageThenClear(std::string_view message) {
    window_.ShowMessage(message, Icon::Exclamation);
    Cancel_Click();
    return false;
}

bool Engine::HexadecimalBranch(const std::string& key) {
    HexEntry = HexValue;
    if (EntryState.Is(tag::NUMS)) {
        if (!DecAccumulator.Is(tag::Change)) {
            ++OperandCount;
        } else {
            DecAccumulator = tag::NONE;  // the first key after a switch or paste only loads
        }
    }
    if (OperandCount == 1) {
        HexAccumulator = HexValue;
        TakeMinusAsSign(key);
        return true;
    }

    HexOperand = HexEntry;
    double accumulator = HexAccumulator.Numeric().value_or(0);
    const double operand = HexEntry;
    if (PendingOp.Is("+")) {
        accumulator = accumulator + operand;
    } else if (PendingOp.Is("-")) {
        accumulator = accumulator - operand;
    } else if (PendingOp.Is("X")) {
        accumulator = operand * accumulator;
    } else if (PendingOp.Is("/")) {
        if (operand == 0) return MessageThenClear(text::DivideByZero);
        accumulator = accumulator / operand;  // the fraction stays in the accumulator
    } else if (PendingOp.Is(tag::Equals)) {
        accumulator = operand;
    }
    HexAccumulator = accumulator;
    if (!InHexRange(accumulator)) return MessageThenClear(text::Overflow);
    const std::string shown = HexText(accumulator);
    SetReadout(shown);
    HexValue = DisplayHexValue(shown);
    OperandCount = 1;
    return true;
}

void Engine::MinusSignStep() {
    if (ReadoutText().find('-') == std::string::npos) return;
    // HexValue already holds the entry's signed value; only the display changes.
    assert(InHexRange(HexValue));
    SetReadout(HexText(HexValue));
}

void Engine::Percent_Click() {
    window_.FocusEquals();
    if (IsHex()) return;
    const auto shown = StrictConvert(ReadoutText());
    if (!shown) {  // a display that no number can be read from: an overflow, then AC
        MessageThenClear(text::Overflow);
        return;
    }
    const auto rendered = RenderGeneral(*shown / 100);
    std::string text = rendered.value_or("");
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    // A negative percentage keeps its sign; the digits must still pass the check, and the whole
    // part must fit the width, since cutting it would show a different number.
    const bool fits = rendered &&
                      CheckDecText(digits, static_cast<std::int16_t>(digits.size())) != CheckNG &&
                      WholePartFits(text);
    if (!fits) {
        window_.ShowMessage(text::Overflow, Icon::Exclamation);
        text = text::Zero;
    }
    text = text.substr(0, kPercentWidth);
    if (text == "0") {
        text = text::Zero;
    } else if (text.find('.') == 0) {
        text = "0" + text;
    } else if (text.find('.') == std::string::npos) {
        text += '.';
    }
    SetReadout(text);
    EntryState = tag::Ops;
    PendingOp = tag::Percent;
    PointEntered = True;
    DigitCount = 0;
}

}  // namespace tabulo
