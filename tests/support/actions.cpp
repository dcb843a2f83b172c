// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/actions.h"

#include "convert/hex_codec.h"
#include "convert/radix_text.h"

namespace tabulo {
namespace {

// The span is taken by reference, so each call moves the caller's position on by one byte. An
// exhausted input yields 0 rather than reading past the end.
std::uint8_t Take(std::span<const std::uint8_t>& input) {
    if (input.empty()) return 0;
    const std::uint8_t byte = input.front();
    input = input.subspan(1);
    return byte;
}

// One point, at least one digit and a minus only in front: -3. and 0.5 pass, while a lone point,
// an empty text and 1.2.3 do not.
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
    // Stops one short of the end, so the final point is not tested as a digit; a point anywhere
    // else, as in 1.F. with two, is refused.
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

}  // namespace

// One byte picks the action and usually its argument too: below 128 it is a character, above that
// the high four bits choose the handler and the low ones the detail. Only the clipboard action
// reads further bytes, so the same input replays the same session.
void RunNextAction(Session& s, std::span<const std::uint8_t>& input) {
    const std::uint8_t byte = Take(input);
    Engine& e = s.engine();
    MemoryBank& m = s.memory();
    // Maps the byte to a register from 1 to 6; 160, for example, leaves 4 and gives register 5.
    const int n = byte % 6 + 1;
    if (byte < 128) {  // a typed character, control codes included
        // With key preview off, the form does not get typed characters. The byte is used up all
        // the same, so the input still gets shorter.
        if (!s.window.key_preview) return;
        // A bare < would open a key name in the text given to type(), so it is spelled by its
        // code. Control codes get the same form below: 13 becomes <U+0D>.
        std::string key = byte == '<' ? "<U+3C>" : std::string(1, char(byte));
        if (byte < 32 || byte == 127) {
            static const char* const kHex = "0123456789ABCDEF";
            key = std::string("<U+") + kHex[byte >> 4] + kHex[byte & 15] + ">";
        }
        s.type(key);
        return;
    }
    switch (byte >> 4) {
        case 8: e.Number_Click(std::int16_t(byte & 15)); return;
        case 9: e.Operator_Click(std::int16_t(byte % 5)); return;
        case 10: m.M_Click(n); return;
        case 11: m.Command3D_Click(n); return;
        // The remainder is 0 to 6, but memory labels begin at 1, so 0 is turned into 1.
        case 12: m.Memory_DragDrop(n, MemoryLabel(byte % 7 == 0 ? 1 : byte % 7)); return;
        case 13: m.Readout_DragDrop(static_cast<Label>(byte % 7)); return;
        case 14: {
            switch (byte & 15) {
                case 0: e.Decimal_Click(); return;
                case 1: e.Percent_Click(); return;
                case 2: e.Cancel_Click(); return;
                case 3: e.CancelEntry_Click(); return;
                case 4: s.window.SelectOption(OptionButton::Dec); return;
                // Radix switches go through the window's option button, the same path the keys d
                // and h take.
                case 5: s.window.SelectOption(OptionButton::Hexa); return;
                case 6: m.Value3D_Click(); return;
                case 7: m.Comment3D_Click(); return;
                case 8: m.Picture1_Click(); return;
                case 9: m.Image1_Click(); return;
                case 10: m.Picture1_DblClick(); return;
                case 11: m.Image1_DblClick(); return;
                case 12: m.Memory_DragDrop(n, Label::Readout); return;
                default: s.calc.MenuBar_Click(); return;
            }
        }
        default: {  // the clipboard takes the next bytes, up to 19 of them, as its text
            // Scales the low four bits to a length: 0 gives an empty text, 8 gives 10 characters
            // and 15 gives 19. The text is shorter when the input runs out, and its bytes may have
            // any value.
            const std::size_t length = std::size_t(byte & 15) * 19 / 15;
            std::string text;
            for (std::size_t i = 0; i < length && !input.empty(); ++i) text += char(Take(input));
            s.window.clipboard = text;
            return;
        }
    }
}

// Returns an empty string when all holds, otherwise the first rule found broken. The form of the
// display is tested before its value, so DisplayHexValue is given only text that has the right
// shape.
std::string BrokenInvariant(const Session& s) {
    const EngineState& e = s.calc.state();
    const std::string readout = s.window.labels[0];
    if (e.OperandCount != 1) return "OperandCount is " + std::to_string(e.OperandCount);
    if (e.Mode == tag::DEC) {
        if (!IsDecimalDisplay(readout)) return "decimal display \"" + readout + "\"";
    } else if (e.Mode == tag::HEX) {
        if (!IsHexDisplay(readout)) return "hexadecimal display \"" + readout + "\"";
        const double value = DisplayHexValue(readout);
        // The comparison is exact on purpose: what the display shows must be the stored value
        // itself, so FF. requires 255.
        if (value != e.HexValue) return "display \"" + readout + "\" apart from HexValue";
        if (!InHexRange(e.HexValue)) return "HexValue outside the 32-bit range";
    } else {
        return "Mode \"" + e.Mode + "\"";
    }
    const bool editing = s.calc.memoryBank().CommentState() == tag::ON;
    if (!editing && s.calc.memoryBank().CommentState() != tag::OFF) return "CommentState() unknown";
    // The two must be opposites, so equal values mean a broken state: the form sees keys first
    // except while comments are edited.
    if (s.window.key_preview == editing) return "key preview and CommentState disagree";
    for (BoxColour colour : s.window.comment_colours) {
        // All the boxes have to agree: light yellow while editing and some other colour otherwise.
        if ((colour == BoxColour::LightYellow) != editing) return "box colour and CommentState";
    }
    return {};
}

}  // namespace tabulo
