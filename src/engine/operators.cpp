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

std::int16_t CharCount(const std::string& text) { return static_cast<std::int16_t>(text.size()); }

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
        if (!PendingOp.Is(tag::Equals) && !EntryState.Is(tag::NUMS) && key == "-") {
            EntryState = tag::NEG;  // the minus is the sign of the next entry
        }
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
    auto both = [&] { return accumulator && operand; };

    if (PendingOp.Is("+")) {
        DecAccumulator = DecAccumulator.Lenient() + DecOperand.Lenient();
    } else if (PendingOp.Is("-")) {
        if (!both()) return Unreadable();
        DecAccumulator = *accumulator - *operand;
    } else if (PendingOp.Is("X") || PendingOp.Is(tag::Percent)) {
        if (!both()) return Unreadable();
        DecAccumulator = *operand * *accumulator;
    } else if (PendingOp.Is("/")) {
        if (!operand) return Unreadable();
        if (*operand == 0) {
            window_.ShowMessage(text::DivideByZero, Icon::Exclamation);
            Cancel_Click();
            return false;
        }
        if (!accumulator) return Unreadable();
        DecAccumulator = *accumulator / *operand;
    } else if (PendingOp.Is(tag::Equals)) {
        DecAccumulator = DecOperand;
    }

    const auto result = DecAccumulator.Numeric();
    if (!result) return Unreadable();
    ShowDecimalResult(*result);
    return true;
}

void Engine::ShowDecimalResult(double result) {
    const auto rendered = RenderGeneral(result);  // none for a result beyond the doubles
    std::string text = rendered.value_or("");
    if (text.find('.') == std::string::npos) text += '.';
    // The whole part, sign and point included, must fit: a cut there would change the number.
    if (!rendered || text.find('.') + 1 > kResultWidth) {
        window_.ShowMessage(text::Overflow, Icon::Exclamation);
        SetReadout(text::Zero);
        DecAccumulator = 0.0;
        return;
    }
    SetReadout(text.substr(0, kResultWidth));  // fractional digits are cut, not rounded
}

bool Engine::Unreadable() {
    window_.ShowMessage(text::Overflow, Icon::Exclamation);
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
        if (!PendingOp.Is(tag::Equals) && !EntryState.Is(tag::NUMS) && key == "-") {
            EntryState = tag::NEG;
        }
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
        if (operand == 0) {
            window_.ShowMessage(text::DivideByZero, Icon::Exclamation);
            Cancel_Click();
            return false;
        }
        accumulator = accumulator / operand;  // the fraction stays in the accumulator
    } else if (PendingOp.Is(tag::Equals)) {
        accumulator = operand;
    }
    HexAccumulator = accumulator;
    if (!InHexRange(accumulator)) {
        window_.ShowMessage(text::Overflow, Icon::Exclamation);
        Cancel_Click();
        return false;
    }
    const std::string shown = HexText(accumulator);
    SetReadout(shown);
    HexValue = HexToValue(shown, CharCount(shown) - 1);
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
    if (!shown) {
        Unreadable();
        return;
    }
    const auto rendered = RenderGeneral(*shown / 100);
    std::string text = rendered.value_or("");
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    // A negative percentage keeps its sign; the digits must still pass the check, and the whole
    // part must fit the width, since cutting it would show a different number.
    const bool fits = rendered && CheckDecText(digits, CharCount(std::string(digits))) != CheckNG &&
                      text.substr(0, text.find('.')).size() <= kPercentWidth;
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
