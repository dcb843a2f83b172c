// SPDX-License-Identifier: GPL-3.0-or-later
// What each step writes on the tape. The lines come from what the step handed to the display
// and the messages it showed (WatchedWindow), never from a calculation of their own:
//
//   step            lines
//   Operator        the display's number with the key's symbol (after an operator key, the one
//                   it replaces is left as written); then the result shown when the key
//                   evaluated (the first key after a radix switch or a paste only takes the
//                   number), or each message. A minus taken as the sign of the next number
//                   writes nothing: the sign shows in that number.
//   Percent         decimal mode: the number with "%"; then the percentage shown, or the message
//   Cancel          "AC"
//   CancelEntry     "C", when a number was being typed (C does nothing otherwise)
//   Radix           each message; then the display as converted with "10進" or "16進", when
//                   the radix changed
//   Store           the number stored with "M<n>記憶"
//   Recall          the number recalled with "M<n>呼出"
//   DropOnMemory    each message; or the number brought with "M<n>ﾄﾞﾛｯﾌﾟ", unless the register
//                   was dropped onto itself
//   DropOnReadout   each message; or the number brought with "ﾄﾞﾛｯﾌﾟ", when the display changed
//   Paste           each message; or the number brought with "貼付"
//   ClearMemories   "メモリクリア"
//
// A message is written by its short form: "オーバーフロー", "ゼロ除算", "桁数オーバー",
// "数字異常".
#include <array>

#include "shell/calculator.h"
#include "shell/controls.h"

namespace tabulo {
namespace {

std::string_view ShortForm(std::string_view message) {
    struct Form {
        std::string_view message;
        std::string_view mark;
    };
    static constexpr std::array kForms{
        Form{text::Overflow, text::tape::OverflowMark},
        Form{text::DivideByZero, text::tape::DivideByZeroMark},
        Form{text::TooManyDigits, text::tape::TooManyDigitsMark},
        Form{text::Malformed, text::tape::MalformedMark},
    };
    for (const Form& form : kForms) {
        if (form.message == message) return form.mark;
    }
    return message;
}

}  // namespace

Calculator::StepStart Calculator::BeginStep(TapeStep step) {
    StepStart start;
    start.outermost = step_depth_++ == 0;
    if (!start.outermost || step == TapeStep::None) return start;
    window_.Forget();
    start.readout = engine.ReadoutText();
    start.typing = engine.state().EntryState.Is(tag::NUMS);
    start.mode = engine.state().Mode;
    return start;
}

void Calculator::EndStep(TapeStep step, const StepStart& start, std::int16_t index, Label source) {
    --step_depth_;
    if (!start.outermost || step == TapeStep::None) return;
    const WatchedWindow::Notes& notes = window_.notes();
    const auto mark = [this](std::string number, std::string word) {
        tape_.Write({TapeKind::Mark, std::move(number), std::move(word)});
    };
    const auto messages = [&] {
        for (const std::string& message : notes.messages) mark("", std::string(ShortForm(message)));
        return !notes.messages.empty();
    };
    switch (step) {
        case TapeStep::None: return;
        case TapeStep::Operator:
        case TapeStep::Percent: {
            if (step == TapeStep::Percent && start.mode != RadixMode::DEC) return;
            if (engine.state().EntryState.Is(tag::NEG)) return;
            const std::string symbol =
                step == TapeStep::Percent
                    ? std::string(tag::Percent)
                    : OperatorSymbol(window_.KeyCaption(KeyArray::Operator, index));
            tape_.Write({TapeKind::Entry, start.readout, symbol});
            if (!messages() && notes.readout) tape_.Write({TapeKind::Result, *notes.readout, {}});
            return;
        }
        case TapeStep::Cancel: mark("", std::string(text::tape::AllClear)); return;
        case TapeStep::CancelEntry:
            if (start.typing) mark("", std::string(text::tape::ClearEntry));
            return;
        case TapeStep::Radix:
            messages();
            if (engine.state().Mode != start.mode) {
                mark(engine.ReadoutText(),
                     std::string(engine.IsHex() ? text::tape::ToHex : text::tape::ToDec));
            }
            return;
        case TapeStep::Store:
            mark(window_.LabelText(MemoryLabel(index)), RegisterMark(index, text::tape::Stored));
            return;
        case TapeStep::Recall:
            mark(engine.ReadoutText(), RegisterMark(index, text::tape::Recalled));
            return;
        case TapeStep::DropOnMemory:
            if (!messages() && source != MemoryLabel(index)) {
                mark(window_.LabelText(MemoryLabel(index)),
                     RegisterMark(index, text::tape::DroppedOn));
            }
            return;
        case TapeStep::DropOnReadout:
            if (!messages() && notes.readout)
                mark(*notes.readout, std::string(text::tape::DroppedOn));
            return;
        case TapeStep::Paste:
            if (!messages() && notes.readout)
                mark(*notes.readout, std::string(text::tape::PastedIn));
            return;
        case TapeStep::ClearMemories: mark("", std::string(text::tape::MemoriesCleared)); return;
    }
}

void Calculator::ClearTape() {
    tape_.Clear();
    window_.Announce(text::tape::Cleared);
}

void Calculator::PasteNumber(std::string_view number) {
    RunStep(TapeStep::Paste, 0, Label::Readout, [&] { memory.PasteText(std::string(number)); });
    SayReadout();
}

void Calculator::Number_DragDrop(Label target, std::string_view number) {
    if (target == Label::Readout) {
        RunStep(TapeStep::DropOnReadout, 0, target,
                [&] { memory.DropTextOnReadout(std::string(number)); });
        SayReadout();
        return;
    }
    const auto n = static_cast<std::int16_t>(target);
    // No label is the source: the display stands for the tape, which is never the target.
    RunStep(TapeStep::DropOnMemory, n, Label::Readout,
            [&] { memory.DropText(n, std::string(number)); });
}

void Calculator::CopyNumber(Label label) { memory.CopyLabel(label); }

void Calculator::RunWindowKey(const WindowKey& key) {
    switch (key.command) {
        case WindowCommand::ToggleTape: window_.ToggleTape(); return;
        case WindowCommand::ReadoutMenu: window_.ShowNumberMenu(Label::Readout); return;
    }
}

}  // namespace tabulo
