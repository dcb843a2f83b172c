// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_preview.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "shell/controls.h"
#include "ui/qt_window_ops.h"

namespace tabulo::ui {

void Composition::EndEditing(std::span<QLineEdit* const> boxes) {
    QString repeat = committed_on_focus_move_;
    QWidget* focus = QApplication::focusWidget();
    const bool focus_in_box = std::find(boxes.begin(), boxes.end(), focus) != boxes.end();
    if (composing_in_ != nullptr) repeat = composition_;
    QPointer<QWidget> open = composing_in_;
    if (focus_in_box) QGuiApplication::inputMethod()->commit();
    for (QWidget* box : {open.data(), focus_in_box && focus != open ? focus : nullptr}) {
        if (box == nullptr) continue;
        QInputMethodEvent end;
        QCoreApplication::sendEvent(box, &end);
    }
    if (focus_in_box || open != nullptr) QGuiApplication::inputMethod()->reset();
    composing_in_ = nullptr;
    composition_.clear();
    ended_in_ = nullptr;
    committed_on_focus_move_.clear();
    repeat_ = repeat;
}

void Composition::Edited(QWidget* target, const QInputMethodEvent& event) {
    const QString& commit = event.commitString();
    const QString& preedit = event.preeditString();
    if (commit.isEmpty() && preedit.isEmpty() && target != composing_in_) return;
    // Anything the input method sends after a focus move comes after its repeat, or is it.
    committed_on_focus_move_.clear();
    if (target == composing_in_ && preedit.isEmpty() && !commit.isEmpty()) {
        ended_in_ = target;
        ended_ = commit;
        const int turn = ++ended_turn_;
        QTimer::singleShot(0, context_, [this, turn] {
            if (turn == ended_turn_) ended_in_ = nullptr;
        });
    }
    composing_in_ = preedit.isEmpty() ? nullptr : target;
    composition_ = preedit;
}

void Composition::FocusLeaving(QWidget* control) {
    if (control == nullptr || control != ended_in_) return;
    committed_on_focus_move_ = ended_;
    ended_in_ = nullptr;
}

bool Composition::DropsRepeat(const QString& commit) {
    if (commit.isEmpty() || repeat_.isEmpty()) return false;
    const bool repeated = commit == repeat_;
    repeat_.clear();
    return repeated;
}

KeyPreview::KeyPreview(QWidget* window, QtWindowOps& owner,
                       std::function<void(const TypedKey&)> dispatch,
                       std::function<bool(const TypedKey&, QWidget*)> command)
    : window_(window),
      owner_(owner),
      dispatch_(std::move(dispatch)),
      command_(std::move(command)) {}

TypedKey KeyPreview::KeyDown(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    TypedKey typed;
    if (modifiers & Qt::ShiftModifier) typed.shift |= kShiftKey;
    if (modifiers & Qt::ControlModifier) typed.shift |= kCtrlKey;
    if (modifiers & Qt::AltModifier) typed.shift |= kAltKey;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        typed.key_code = static_cast<std::int16_t>(key);
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        typed.key_code = static_cast<std::int16_t>(kKeyF1 + key - Qt::Key_F1);
    } else {
        switch (key) {
            case Qt::Key_Insert: typed.key_code = kKeyInsert; break;
            case Qt::Key_Delete: typed.key_code = kKeyDelete; break;
            case Qt::Key_Menu: typed.key_code = kKeyMenu; break;
            case Qt::Key_Backspace: typed.key_code = 8; break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: typed.key_code = 9; break;
            case Qt::Key_Return:
            case Qt::Key_Enter: typed.key_code = 13; break;
            case Qt::Key_Escape: typed.key_code = 27; break;
            default: break;
        }
    }
    typed.character = CharacterCode(event);
    return typed;
}

std::optional<std::int16_t> KeyPreview::CharacterCode(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<std::int16_t>(key - Qt::Key_A + 1);
    }
    switch (key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return std::nullopt;
        default: break;
    }
    // The keypad's decimal key is the point whatever the keyboard layout writes.
    if ((modifiers & Qt::KeypadModifier) && (key == Qt::Key_Comma || key == Qt::Key_Period)) {
        return static_cast<std::int16_t>('.');
    }
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const char32_t c = text.toUcs4().value(0);
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    return CodeOf(c);
}

std::int16_t KeyPreview::CodeOf(char32_t c) {
    // Codes are 16 bits: a character beyond them must not wrap onto a key that has an action.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(c > 0xFFFF ? 0xFFFD : c));
}

void KeyPreview::Dispatch(const TypedKey& key) {
    dispatching_ = true;
    dispatch_(key);
    dispatching_ = false;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::InputMethod &&
        type != QEvent::InputMethodQuery && type != QEvent::FocusAboutToChange &&
        type != QEvent::ContextMenu) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    if (type == QEvent::ContextMenu) {
        // Some platforms turn the menu key into a context-menu request as well; the key itself
        // opens the display's menu while the calculator has the keys.
        const auto* request = static_cast<QContextMenuEvent*>(event);
        return owner_.keyPreview() && request->reason() == QContextMenuEvent::Keyboard;
    }
    if (type == QEvent::FocusAboutToChange) {
        owner_.composition().FocusLeaving(widget);
        return false;
    }
    if (type == QEvent::InputMethodQuery) {
        // While the calculator has the keys no control takes input-method input: an input method
        // asks before it composes, and a line edit says yes whatever its attribute says.
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (!owner_.keyPreview() || !(query->queries() & Qt::ImEnabled)) return false;
        for (unsigned bit = 0; bit < 32; ++bit) {
            const auto q =
                static_cast<Qt::InputMethodQuery>(query->queries().toInt() & (1u << bit));
            if (q == 0) continue;
            query->setValue(q, q == Qt::ImEnabled ? QVariant(false) : widget->inputMethodQuery(q));
        }
        return true;
    }
    const bool on = owner_.keyPreview();
    if (type == QEvent::InputMethod && !on) {
        // The boxes compose as any line edit does, and a key's handlers that switch editing off
        // or move the focus end a composition in its box.
        owner_.composition().Edited(widget, *static_cast<QInputMethodEvent*>(event));
        return false;
    }
    // What a dispatched key's own handlers cause (an input method committing as the focus moves)
    // is no new key. A message box is a window of its own and gets its keys.
    if (dispatching_) return true;

    if (type == QEvent::InputMethod) {
        const auto& input = *static_cast<QInputMethodEvent*>(event);
        if (owner_.composition().DropsRepeat(input.commitString())) return true;
        // While editing is off no control takes input-method input: a composition is never
        // drawn, and what an input method commits is typed as characters.
        for (char32_t c : input.commitString().toUcs4()) Dispatch({0, 0, CodeOf(c)});
        return true;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!on) {
        // The keys without a character that have an action work while comments are edited too.
        if (type != QEvent::KeyPress) return false;
        // A key the focused control leaves comes here again for each of its parents: it is
        // still the focused control's key.
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr && focus->window() == window_ ? focus : widget;
        dispatching_ = true;
        const bool taken = command_(KeyDown(*key), target);
        dispatching_ = false;
        if (taken || key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier ||
            qobject_cast<QLineEdit*>(target) == nullptr) {
            return taken;
        }
        // Shift+F10 opens a comment box's own menu, as the menu key does.
        const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, cursor.center(),
                                  target->mapToGlobal(cursor.center()));
        QCoreApplication::sendEvent(target, &request);
        return true;
    }
    // The menus keep their own keys: Alt with an access letter and F10 open them.
    if (qobject_cast<QMenuBar*>(widget) != nullptr) return false;
    // Shift+F10 is the display's menu, as the menu key is.
    if (key->key() == Qt::Key_Alt ||
        (key->key() == Qt::Key_F10 && !(key->modifiers() & Qt::ShiftModifier))) {
        return false;
    }
    if (key->modifiers() & Qt::AltModifier) {
        // The menu bar's own shortcuts take Alt with a menu's letter before it comes here.
        return true;  // any other Alt key does nothing at all
    }
    if (type == QEvent::KeyPress) {
        owner_.composition().KeyTyped();
        Dispatch(KeyDown(*key));
    }
    return true;  // no control of the window acts on a key by itself
}

}  // namespace tabulo::ui
