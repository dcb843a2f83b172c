// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/actions.h"

#include "convert/hex_codec.h"
#include "convert/radix_text.h"
#include "shell/controls.h"

namespace tabulo {
namespace {

// Turns bytes into calculator actions and checks the state they leave. RunNextAction takes one
// byte from the front of the input and picks an action by its range; the span is passed by
// reference and shrinks, so repeated calls walk through the input. An exhausted input reads as
// byte 0, so callers decide when to stop. To check a step, note LinesWritten and the display
// before it, run it, then call BrokenTape with those two values and BrokenInvariant. Both return
// an empty string when they find nothing wrong.
std::uint8_t Take(std::span<const std::uint8_t>& input) {
    if (input.empty()) return 0;
    const std::uint8_t byte = input.front();
    input = input.subspan(1);
    return byte;
}

// Accepts an optional leading minus, exactly one point and at least one digit. "12." and "-0.625"
// pass; "12", "." and "1-2." fail.
bool IsDecimalDisplay(const std::string& text) {
    std::size_t points = 0;
    std::size_t digits = 0;
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            ++points;
        } else if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return points == 1 && digits > 0;
}

// Upper-case hexadecimal digits and the final point; a paste of an empty text leaves a lone
// point, which reads as 0.
bool IsHexDisplay(const std::string& text) {
    if (!text.ends_with('.')) return false;
    // Stops one short of the end because the final point is already checked; an earlier point, as
    // in "F.F.", fails as a non-digit.
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

}  // namespace

// Bytes below 128 are typed characters. From 128 up, the high four bits choose the kind of action
// and the rest of the byte its index: 149 is group 9, and 149 % 5 = 4 clicks the operator key at
// index 4.
void RunNextAction(Session& s, std::span<const std::uint8_t>& input) {
    const std::uint8_t byte = Take(input);
    Calculator& c = s.calc;
    // A register number from 1 to 6: byte 163 gives 163 % 6 + 1 = 2.
    const auto n = static_cast<std::int16_t>(byte % 6 + 1);
    // Clicks and drops run through the controls' wiring, as the window runs them, so that each
    // is a step of the tape too.
    const auto click = [&c](Control control, std::int16_t index = 0) {
        RunEvent(c, {control, index}, Event::Click);
    };
    const auto drop = [&c](Control control, std::int16_t index, Label source) {
        RunEvent(c, {control, index}, Event::DragDrop, source);
    };
    // The newest number on the tape, for a paste or a drop of it.
    const auto tape_number = [&c]() -> std::string {
        const Tape& tape = c.tape();
        // Marks such as AC carry no number, so the search goes back past them. The counter stays
        // one above the index, which lets an unsigned type count down to an empty tape and fall
        // through to "0".
        for (std::size_t i = tape.size(); i > 0; --i) {
            if (!tape[i - 1].number.empty()) return CopiedNumber(tape[i - 1].number);
        }
        return "0";
    };
    if (byte < 128) {  // a typed character, control codes included
        // The byte is already used up here, so with key preview off it is skipped and not kept for
        // later.
        if (!s.window.key_preview) return;
        // A bare "<" would open a key name in the notation that type() reads, so it is sent by its
        // code.
        std::string key = byte == '<' ? "<U+3C>" : std::string(1, char(byte));
        // Control codes are written as two hexadecimal digits: 127 becomes "<U+7F>".
        if (byte < 32 || byte == 127) {
            static const char* const kHex = "0123456789ABCDEF";
            key = std::string("<U+") + kHex[byte >> 4] + kHex[byte & 15] + ">";
        }
        s.type(key);
        return;
    }
    switch (byte >> 4) {
        case 8: click(Control::Number, std::int16_t(byte & 15)); return;
        case 9: click(Control::Operator, std::int16_t(byte % 5)); return;
        case 10: click(Control::M, n); return;
        case 11: click(Control::Command3D, n); return;
        // The remainder 0 would mean the display, so it is turned into memory 1. Byte 204 has
        // source 1 and target 1, which tests a register dropped onto itself.
        case 12: drop(Control::Memory, n, MemoryLabel(byte % 7 == 0 ? 1 : byte % 7)); return;
        // Here the remainder 0 is kept: byte 210 drops the display onto itself.
        case 13: drop(Control::Readout, 0, static_cast<Label>(byte % 7)); return;
        case 14: {
            switch (byte & 15) {
                case 0: click(Control::Decimal); return;
                case 1: click(Control::Percent); return;
                case 2: click(Control::Cancel); return;
                case 3: click(Control::CancelEntry); return;
                // Selecting through the window marks the option first and then calls its click
                // handler, if one is set.
                case 4: s.window.SelectOption(OptionButton::Dec); return;
                case 5: s.window.SelectOption(OptionButton::Hexa); return;
                case 6: click(Control::Value3D); return;
                case 7: click(Control::Comment3D); return;
                case 8: click(Control::Picture1); return;
                case 9: click(Control::Image1); return;
                case 10: RunEvent(c, {Control::Picture1}, Event::DblClick); return;
                case 11: RunEvent(c, {Control::Image1}, Event::DblClick); return;
                // This case is the single byte 236, so n is 236 % 6 + 1 = 3.
                case 12: drop(Control::Memory, n, Label::Readout); return;
                case 13: c.PasteNumber(tape_number()); return;
                case 14: c.Number_DragDrop(static_cast<Label>(byte % 7), tape_number()); return;
                default: c.MenuBar_Click(); return;
            }
        }
        default: {  // the clipboard takes the next bytes, up to 19 of them, as its text
            // Scales 0 to 15 onto 0 to 19 in whole numbers: 8 gives 10 and 15 gives 19. The text
            // ends early if the input does.
            const std::size_t length = std::size_t(byte & 15) * 19 / 15;
            std::string text;
            for (std::size_t i = 0; i < length && !input.empty(); ++i) text += char(Take(input));
            s.window.clipboard = text;
            return;
        }
    }
}

// Stays right when the tape is full: a new line then leaves the size as it was and raises the
// dropped count by one.
std::size_t LinesWritten(const Session& s) {
    return s.calc.tape().size() + s.calc.tape().dropped();
}

std::string BrokenTape(const Session& s, std::size_t written_before,
                       const std::string& readout_before) {
    const Tape& tape = s.calc.tape();
    if (tape.size() > Tape::kCapacity) return "the tape holds " + std::to_string(tape.size());
    // Unsigned, so the tape must not be cleared between the two counts; the difference would wrap
    // to a huge number.
    const std::size_t written = LinesWritten(s) - written_before;
    if (written > tape.size()) return "the step's lines were dropped at once";
    for (std::size_t i = tape.size() - written; i < tape.size(); ++i) {
        const TapeLine& line = tape[i];
        // A result is what the step left in the display; a number an operator key took is what
        // the display showed before it.
        const std::string& shown = line.kind == TapeKind::Result ? s.readout() : readout_before;
        // After "12+3=", the line "3 =" is compared with the display before the key and the result
        // 15 with the display after it. Marks are skipped, since a store or drop may write a
        // number that is not in the display.
        if (line.kind != TapeKind::Mark && line.number != shown) {
            return "tape line \"" + LineText(line) + "\" beside the display \"" + shown + "\"";
        }
    }
    return {};
}

std::string BrokenInvariant(const Session& s) {
    const EngineState& e = s.calc.state();
    const std::string readout = s.window.labels[0];
    if (e.OperandCount != 1) return "OperandCount is " + std::to_string(e.OperandCount);
    if (e.Mode == RadixMode::DEC) {
        if (!IsDecimalDisplay(readout)) return "decimal display \"" + readout + "\"";
    } else if (e.Mode == RadixMode::HEX) {
        if (!IsHexDisplay(readout)) return "hexadecimal display \"" + readout + "\"";
        // The text has passed the form check by now, so only well-formed digits are converted. The
        // exact comparison suits a double, which holds every 32-bit integer without rounding.
        const double value = DisplayHexValue(readout);
        if (value != e.HexValue) return "display \"" + readout + "\" apart from HexValue";
        if (!InHexRange(e.HexValue)) return "HexValue outside the 32-bit range";
    } else {
        return "Mode " + std::to_string(static_cast<int>(e.Mode));
    }
    const bool editing = s.calc.memoryBank().CommentState() == CommentEditing::ON;
    if (!editing && s.calc.memoryBank().CommentState() != CommentEditing::OFF)
        return "CommentState() unknown";
    // The two must be opposites: while comments are edited, keys belong to the comment boxes and
    // preview is off. Equal values are therefore the failure.
    if (s.window.key_preview == editing) return "key preview and CommentState disagree";
    for (BoxColour colour : s.window.comment_colours) {
        if ((colour == BoxColour::LightYellow) != editing) return "box colour and CommentState";
    }
    return {};
}

}  // namespace tabulo
