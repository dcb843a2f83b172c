// Keyboard dispatch. Key preview hands every key to the window first: key-down discards it, so
// the focused control never acts on a key, and the character handler runs the key's action.
#include <string>
#include <string_view>

#include "shell/calculator.h"

namespace tabulo {

void Calculator::Form_KeyDown(std::int16_t& KeyCode, std::int16_t /*Shift*/) { KeyCode = 0; }

void Calculator::Form_KeyPress(std::int16_t& KeyAscii) {
    window_.FocusEquals();

    // Control codes (Ctrl+letter gives the letter's place in the alphabet) and lower-case letters.
    switch (KeyAscii) {
        case 1: engine.Cancel_Click(); break;
        case 2: MenuBar_Click(); break;
        case 3: engine.CancelEntry_Click(); break;
        case 6: GeneralSaizeMenu_Click(); break;
        case 7: HalfMenu_Click(); break;
        case 8: engine.DeleteDigit(); break;
        case 11: CommentMenu_Click(); break;
        case 12: MiniSaizeMenu_Click(); break;
        case 19: SuperMenu_Click(); break;
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26: memory.M_Click(KeyAscii - 20); break;
        case 'd': window_.SelectOption(OptionButton::Dec); break;
        case 'h': window_.SelectOption(OptionButton::Hexa); break;
        case 'u':
        case 'v':
        case 'w':
        case 'x':
        case 'y':
        case 'z': memory.Command3D_Click(KeyAscii - 'u' + 1); break;
        default: break;
    }

    // Printable characters. The operator keys are found by their captions.
    if (KeyAscii > 0 && KeyAscii < 128) {
        const char c = static_cast<char>(KeyAscii);
        if (std::string_view("+-*/=\r").find(c) != std::string_view::npos) {
            const std::string caption(1, c == '*' ? 'X' : c == '\r' ? '=' : c);
            for (std::int16_t index = 0; index <= 4; ++index) {
                if (window_.KeyCaption(KeyArray::Operator, index) == caption) {
                    engine.Operator_Click(index);
                    break;
                }
            }
        } else if (c >= '0' && c <= '9') {
            engine.Number_Click(static_cast<std::int16_t>(c - '0'));
        } else if (c == 27) {
            engine.CancelEntry_Click();
        } else if (c >= 'A' && c <= 'F') {
            engine.Number_Click(static_cast<std::int16_t>(c - 'A' + 10));
        } else if (c == '.') {
            engine.Decimal_Click();
        } else if (c == '%') {
            engine.Percent_Click();
        }
    }

    KeyAscii = 0;
}

}  // namespace tabulo
