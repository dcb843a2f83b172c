// SPDX-License-Identifier: GPL-3.0-or-later
// Key preview: while it is on, every key aimed at a control of the main window goes to the
// window's own keyboard handlers first and is consumed there, and so is every input-method event.
// A dispatched key runs to its end before the window takes another key: whatever the key's
// handlers do (move the focus, which makes an input method commit; resize; show a message box)
// delivers no key and no input-method event into the same dispatch.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace tabulo::ui {

// A key as the window's handlers take it: the key code and shift keys for key-down, and the
// character code, if the key types one.
struct TypedKey {
    std::int16_t key_code = 0;
    std::int16_t shift = 0;
    std::optional<std::int16_t> character;
};

// What an input method composes in the comment boxes, kept for the moment key preview goes on
// and the calculator takes the keys again. Editing then ends: a composition still open goes into
// its box if the input method commits it while the box still takes input-method input; what it
// does not commit is dropped, and the input method forgets it. Either way it may send it once
// more, later, while key preview is on: that is dropped, and so is a composition Qt committed as
// the focus moved to the control whose click turned key preview on.
class Composition {
public:
    // `context` runs the timers that end what a turn of the event loop ends.
    explicit Composition(QObject* context) : context_(context) {}

    // An input-method event that goes to a control while the comments are being edited.
    void Edited(QWidget* target, const QInputMethodEvent& event);
    // The focus is about to leave a control. Qt commits a composition still open in a control
    // just before it says so, in the same call.
    void FocusLeaving(QWidget* control);
    // Key preview goes on: ends the composition in the boxes as above.
    void EndEditing(std::span<QLineEdit* const> boxes);
    // Key preview goes off: while the boxes take the keys a commit goes where the focus is.
    void StartEditing() { repeat_.clear(); }
    // What an input method commits while key preview is on: true if it is the input method's
    // late second sending of a composition that already went into its box, which is dropped.
    bool DropsRepeat(const QString& commit);
    // A key typed while key preview is on: no repeat comes after it.
    void KeyTyped() { repeat_.clear(); }

private:
    QObject* context_;
    // While the comments are edited: the box an input method composes in, and what it shows.
    QPointer<QWidget> composing_in_;
    QString composition_;
    // The box of the last composition that a commit ended, and the commit, until the event loop
    // turns: only a commit that Qt makes as the focus moves is still there when it moves.
    QPointer<QWidget> ended_in_;
    QString ended_;
    int ended_turn_ = 0;
    // What Qt committed as the focus left a box; the input method may send it again.
    QString committed_on_focus_move_;
    // Decided when key preview goes on: the composition that went into its box (or was dropped)
    // and that the input method may still send again. Dropped once; a key typed ends it.
    QString repeat_;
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
