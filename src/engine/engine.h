// SPDX-License-Identifier: GPL-3.0-or-later
// Tabulo's calculator engine.
//
// How the program fits together:
//   convert/  pure number texts: lenient parse, strict conversion, general and hexadecimal
//             renderings, the hexadecimal codec and the text checks.
//   engine/   this file: the calculator's state (EngineState) and the handlers of the keys:
//             AC and C (engine.cpp), digits, point and backspace (entry.cpp), the operators and
//             percent (operators.cpp), the radix options (radix.cpp). State cells are Values.
//   memory/   MemoryBank: the six registers, the comment boxes, clipboard copy and paste.
//   shell/    Calculator: the main window's handlers as plain C++: start-up, keyboard dispatch,
//             window sizes and menu bar, help, About and exit; it owns the engine and the bank.
//   ui/       Qt: widgets that implement WindowOps and turn events into handler calls.
// Every handler reaches the window only through its port (engine_port.h); the display's text is
// read back through it, from the shell, which holds what the display was last given, and never
// cached here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine_port.h"
#include "engine/texts.h"
#include "engine/value.h"

namespace tabulo {

// 16-bit booleans, True being -1.
using Bool16 = std::int16_t;
inline constexpr Bool16 True = -1;
inline constexpr Bool16 False = 0;

// The calculator's variables, in the order the window declares them. Before start-up all are
// zero, False or empty.
struct EngineState {
    Value DecAccumulator;
    Value DecOperand;
    Bool16 PointEntered = False;
    std::int16_t OperandCount = 0;
    Value EntryState = "";
    Value PendingOp = "";
    Value DecEntry = "";
    RadixMode Mode = RadixMode::None;
    double HexValue = 0;
    std::array<double, 6> MemoryValue{};  // registers 1..6 at 0..5
    std::int16_t DigitCount = 0;
    Value HexAccumulator;
    Value HexOperand;
    double HexEntry = 0;

    // The two window captions, set once at start-up.
    std::string DecTitle;
    std::string HexTitle;

    bool operator==(const EngineState&) const = default;
};

// Tests set up a state through this, the one way to write the state from outside (tests/support).
struct TestSetup;

// The handlers own the state: every other library reads it through state() and changes it only
// through the operations below.
class Engine : private EngineState {
public:
    explicit Engine(EnginePort& window) : window_(window) {}

    const EngineState& state() const { return *this; }
    bool IsHex() const { return Mode == RadixMode::HEX; }

    // Start-up: decimal mode and the two captions.
    void Load();

    // AC: resets the whole calculation. Leaves the mode, memories and focus alone.
    void Cancel_Click();
    // C: clears the number being typed, and only while one is.
    void CancelEntry_Click();

    // Number entry: a digit key by index 0..15, the point key, backspace.
    void Number_Click(std::int16_t index);
    void Decimal_Click();
    void DeleteDigit();

    // The operator keys by index 0..4 ("/", "+", "X", "-", "="), and percent (decimal only).
    void Operator_Click(std::int16_t index);
    void Percent_Click();

    // The radix options: convert the display and the memories to decimal or hexadecimal.
    void Dec_Click();
    void Hexa_Click();

    std::string ReadoutText() const { return window_.LabelText(Label::Readout); }
    void SetReadout(std::string_view text) { window_.SetLabelText(Label::Readout, text); }

    // What the memory bank does to the calculation. A pasted number starts a new calculation, as
    // after a radix switch; a recalled or dropped number is the number being entered.
    void ShowPastedNumber(std::string_view text);
    void ShowRecalledNumber(std::string_view text, int n);
    void ShowDroppedNumber(std::string_view text);
    // Register n (1..6) now shows the text: in hexadecimal mode its value follows it.
    void MemoryShows(int n, std::string_view text);
    void ClearMemoryValues() { MemoryValue.fill(0); }

private:
    friend struct TestSetup;

    // A new number stands in the display: nothing typed yet, it is the one operand, and in
    // hexadecimal mode no operation is pending.
    void NewNumberShown();
    void HexDigit(const std::string& digit);
    void DecDigit(std::int16_t index, const std::string& digit);
    // Backspace found no digit left to keep: back to an empty entry.
    void ClearDigits();

    // The two branches of an operator key; false when the key stops after a message.
    bool DecimalBranch(const std::string& key);
    bool HexadecimalBranch(const std::string& key);
    bool DecimalEvaluation();
    void ShowDecimalResult(double result);
    // A negative hexadecimal entry is shown as its two's complement once it is taken.
    void MinusSignStep();
    // After a load: a minus key with an operation pending starts a negative entry instead.
    void TakeMinusAsSign(const std::string& key);
    // Shows an error message, then runs AC; false, so that the operator key stops.
    bool MessageThenClear(std::string_view message);
    // Checks a memory (or the display) on the way to hexadecimal: its value, 0 when out of range.
    double HexValueOfDecimalLabel(Label label);

    EnginePort& window_;
};

}  // namespace tabulo
