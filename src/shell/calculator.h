// SPDX-License-Identifier: GPL-3.0-or-later
// Calculator: the main window's handlers as plain C++, over the window operations.
//
// It owns the engine and the memory bank, runs the start-up sequence, dispatches the keyboard,
// and handles the window sizes, the menu bar and the help, About and exit commands. src/ui
// builds the real window, implements WindowOps on it and calls these handlers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "memory/memory_bank.h"
#include "shell/tape.h"
#include "shell/watched_window.h"
#include "shell/window_ops.h"

namespace tabulo {

struct CalculatorLayers;
struct WindowKey;

class Calculator {
public:
    explicit Calculator(WindowOps& window)
        : window_(window), engine(window_), memory(engine, window_) {}

    // The load event: runs once, before the window is first shown, and moves no focus.
    void Form_Load();

    // Keyboard, while key preview is on. Key-down runs the action of a key without a character
    // and discards every key; the character handler runs the key's action and always consumes
    // the character (leaves the code 0).
    void Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void Form_KeyPress(std::int16_t& KeyAscii);

    // A key down in either comment-editing state: runs the action of a key without a character
    // and says whether it took the key. While comments are edited a focused comment box keeps
    // the keys that are its own (the clipboard keys).
    bool CommandKey(std::int16_t KeyCode, std::int16_t Shift, bool comment_box_focused);

    // The five window sizes and the menu-bar toggle.
    void SuperMenu_Click();
    void MiniSaizeMenu_Click();
    void HalfMenu_Click();
    void CommentMenu_Click();
    void GeneralSaizeMenu_Click();
    void MenuBar_Click();

    // Help contents, the About window, exit.
    void HelpMenu_Click();
    void VerjonMenu_Click();
    void EndMenu2_Click();

    // Runs the click handler of a radix option; the window calls it when an option is selected.
    void Option_Click(OptionButton option);

    // Tells assistive technology the display's number.
    void SayReadout() { window_.AnnounceNumber(engine.ReadoutText()); }

    // Runs a step's handlers and writes on the tape what the step did (shell/tape_steps.cpp).
    // `index` is the register or the operator key's index. A step within a step writes nothing
    // of its own.
    template <class Run>
    void RunStep(TapeStep step, std::int16_t index, Label source, Run&& run) {
        const StepStart start = BeginStep(step);
        run();
        EndStep(step, start, index, source);
    }

    // The tape of this run's steps, the view that watches it (nullptr for none; a view lets go
    // before it goes), and what its window does with them.
    const Tape& tape() const { return tape_; }
    void SetTapeObserver(Tape::Observer* observer) { tape_.SetObserver(observer); }
    void ClearTape();
    // A number from the tape put into the display as a paste of it, or dropped onto the display
    // or a memory label as a label's number is: checked as a paste is, with its messages.
    void PasteNumber(std::string_view number);
    void Number_DragDrop(Label target, std::string_view number);
    // A number label's number onto the clipboard, as the copy icon puts the display's.
    void CopyNumber(Label label);

    // What the calculator holds, to read. The engine and the memory bank change only through
    // the handlers; the heights and the help file's path only at start-up.
    const EngineState& state() const { return engine.state(); }
    const MemoryBank& memoryBank() const { return memory; }
    struct Heights {
        // Outer heights in twips.
        std::int16_t FullHeight = 0;
        std::int16_t SuperMiniHeight = 0;
        std::int16_t MenuBarHeight = 0;
    };
    const Heights& heights() const { return heights_; }
    // The window's shape as the handlers set it, held here and shown by the window: its outer
    // size in twips and whether the menu bar (both top menus) is shown.
    struct Shape {
        std::int16_t outer_width = 0;
        std::int16_t outer_height = 0;
        bool menu_bar_shown = true;
    };
    const Shape& shape() const { return shape_; }
    // The help file beside the executable.
    const std::string& helpPath() const { return HelpPath; }

private:
    // The handlers of the controls' table run on the engine and the memory bank
    // (shell/control_table.cpp).
    friend struct CalculatorLayers;
    friend struct TestSetup;

    // Shows a size as its item in the controls' table gives it.
    void ApplySize(SizeItem item);

    // What the tape needs to know of the state before a step.
    struct StepStart {
        bool outermost = false;
        std::string readout;
        bool typing = false;  // EntryState "NUMS"
        RadixMode mode = RadixMode::None;
    };
    StepStart BeginStep(TapeStep step);
    void EndStep(TapeStep step, const StepStart& start, std::int16_t index, Label source);
    void RunWindowKey(const WindowKey& key);

    // Declared first: the engine and the memory bank reach the window through it.
    WatchedWindow window_;
    Engine engine;
    MemoryBank memory;
    Heights heights_;
    Shape shape_;
    std::string HelpPath;
    Tape tape_;
    int step_depth_ = 0;
};

// The help file's path in a folder, without doubling the separator at the root folder.
std::string HelpPathIn(const std::string& folder);

}  // namespace tabulo
