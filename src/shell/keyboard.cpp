// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard dispatch. Key preview hands every key to the window first: key-down runs the keys
// without a character and discards every key, so the focused control never acts on a key, and
// the character handler runs the key's action.
#include "shell/calculator.h"
#include "shell/controls.h"

namespace tabulo {

void Calculator::Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift) {
    CommandKey(KeyCode, Shift, false);
    KeyCode = 0;
}

bool Calculator::CommandKey(std::int16_t KeyCode, std::int16_t Shift, bool comment_box_focused) {
    const Key* key = KeyDownOf(KeyCode, Shift);
    if (key == nullptr) {
        const WindowKey* window_key = WindowKeyOf(KeyCode, Shift);
        if (window_key == nullptr) return false;
        if (window_key->box_keeps && comment_box_focused &&
            memory.CommentState() == CommentEditing::ON)
            return false;
        RunWindowKey(*window_key);
        return true;
    }
    if (key->box_keeps && comment_box_focused && memory.CommentState() == CommentEditing::ON)
        return false;
    RunEvent(*this, key->control, Event::Click);
    return true;
}

void Calculator::Form_KeyPress(std::int16_t& KeyAscii) {
    window_.FocusEquals();

    if (const Key* key = KeyOf(KeyAscii)) {
        switch (key->action) {
            case KeyAction::Click: RunEvent(*this, key->control, Event::Click); break;
            case KeyAction::Select:
                window_.SelectOption(key->control.control == Control::Dec ? OptionButton::Dec
                                                                          : OptionButton::Hexa);
                break;
            case KeyAction::OperatorByCaption:
                // The operator keys are found by their captions, which the window shows.
                if (const auto index = OperatorOf(*key, window_)) {
                    RunEvent(*this, {Control::Operator, *index}, Event::Click);
                }
                break;
            case KeyAction::DeleteDigit: engine.DeleteDigit(); break;
        }
    }

    KeyAscii = 0;
}

}  // namespace tabulo
