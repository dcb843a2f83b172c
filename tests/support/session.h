// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator on a fake window, started up, and driven by key strings such as "12.5<BS>".
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "shell/calculator.h"
#include "support/fake_window.h"

namespace tabulo {

// The one way tests set up a state: the engine's own, writable, and the calculator's layers, to
// run their operations directly.
struct TestSetup {
    static EngineState& State(Engine& engine) { return engine; }
    static Engine& EngineOf(Calculator& calc) { return calc.engine; }
    static MemoryBank& MemoryOf(Calculator& calc) { return calc.memory; }
    // A number label's text as a handler might have left it: held by the calculator and shown
    // by the window, with nothing written in the window's journal.
    static void ShowInLabel(Calculator& calc, FakeWindow& window, std::size_t slot,
                            std::string_view text) {
        calc.window_.labels_.at(slot) = text;
        window.labels.at(slot) = text;
    }
    // The same on a real window: the text goes the way a handler's goes.
    static void ShowInLabel(Calculator& calc, Label label, std::string_view text) {
        calc.window_.SetLabelText(label, text);
    }
};

// Keys: "0".."9" and "A".."F" the digit keys, "." the point, "/", "+", "*", "-", "=" the operator
// keys 0..4 ("*" is the key captioned "X"), "%" percent; <BS> backspace, <AC> all clear, <C> clear
// entry, <Dec> and <Hex> the radix options.
class Session {
public:
    Session();

    void press(std::string_view keys);

    // Keys typed through the keyboard dispatch (key-down, then the character): printable
    // characters as they stand, <BS>, <Esc>, <Enter>, <Tab>, <Ctrl+A>..<Ctrl+Z>, any other
    // character code in hexadecimal as <U+3042>, and the keys without a character <F1>, <F2>,
    // <Ctrl+Insert>, <Shift+Insert>, <Ctrl+Shift+Delete> (and, doing nothing, <Insert>,
    // <Ctrl+Delete>, <Shift+F2>).
    void type(std::string_view keys);

    std::string readout() const { return window.labels[0]; }
    // Sets up a number label's text (0 the display, 1..6 the memory labels), or all seven.
    void set_label(std::size_t slot, std::string_view text) {
        TestSetup::ShowInLabel(calc, window, slot, text);
    }
    void set_labels(const std::array<std::string, 7>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) set_label(i, texts[i]);
    }
    Engine& engine() { return TestSetup::EngineOf(calc); }
    MemoryBank& memory() { return TestSetup::MemoryOf(calc); }
    // The state, to set one up or to compare.
    EngineState& state() { return TestSetup::State(engine()); }

    FakeWindow window;
    Calculator calc{window};
};

// Types keys, written as for Session::type, into a calculator on any window.
void Type(Calculator& calc, std::string_view keys);

void PrintTo(const Value& value, std::ostream* os);
// The states named by their tags print as their tags.
inline void PrintTo(RadixMode mode, std::ostream* os) { *os << TagOf(mode); }
inline void PrintTo(CommentEditing state, std::ostream* os) { *os << '"' << TagOf(state) << '"'; }

}  // namespace tabulo
