// SPDX-License-Identifier: GPL-3.0-or-later
// Key preview: while it is on, every key aimed at a control of the main window goes to the
// window's own keyboard handlers first and is consumed there, and so is every input-method event.
// A dispatched key runs to its end before the window takes another key: whatever the key's
// handlers do (move the focus, which makes an input method commit; resize; show a message box)
// delivers no key and no input-method event into the same dispatch.
#pragma once

#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;

namespace tabulo::ui {

// A key as the window's handlers take it: the key code and shift keys for key-down, and the
// character code, if the key types one.
struct TypedKey {
    std::int16_t key_code = 0;
    std::int16_t shift = 0;
    std::optional<std::int16_t> character;
};

class QtWindowOps;

class KeyPreview : public QObject {
public:
    // While the window's key preview is on, `dispatch` gets every key; while it is off,
    // `command` gets each key down with the widget it is for, and says whether it took it. The
    // window operations own the switch and what it means for an input method; this asks them.
    KeyPreview(QWidget* window, QtWindowOps& owner, std::function<void(const TypedKey&)> dispatch,
               std::function<bool(const TypedKey&, QWidget*)> command);

    // The character code of a key: Ctrl+letter 1..26, Backspace 8, Enter 13, Esc 27, a typed
    // character its code; none for a key without a character (arrows, Tab, F-keys).
    static std::optional<std::int16_t> CharacterCode(const QKeyEvent& event);
    // The key code of a key (letters by their capitals, digits, F1 112 to F12 123, Insert 45,
    // Delete 46, Backspace, Tab, Enter, Esc by their characters' codes; 0 for the others) and
    // its shift keys (Shift 1, Ctrl 2, Alt 4).
    static TypedKey KeyDown(const QKeyEvent& event);
    // The 16-bit code of a character; one beyond 16 bits gets a code without an action.
    static std::int16_t CodeOf(char32_t c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the handlers of one key, with the window closed to keys while they run.
    void Dispatch(const TypedKey& key);

    QWidget* window_;
    QtWindowOps& owner_;
    std::function<void(const TypedKey&)> dispatch_;
    std::function<bool(const TypedKey&, QWidget*)> command_;
    bool dispatching_ = false;
};

}  // namespace tabulo::ui
