// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/a11y/accessible_controls.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tabulo::ui {
namespace {

// Remembers for each widget under the canvas whether the window's size hides it, and on a resize
// announces those whose answer changed. Entries start as not cut off, so the first resize also
// reports controls already outside. The events and the flags set by MarkShowing both rest on
// CutOff, which keeps them in agreement.
class CutOffWatch : public QObject {
public:
    CutOffWatch(QWidget* window, QWidget* canvas) : QObject(window), window_(window) {
        for (QWidget* w : canvas->findChildren<QWidget*>()) cut_off_.insert(w, false);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::Resize) return false;
        for (auto it = cut_off_.begin(); it != cut_off_.end(); ++it) {
            const bool cut = CutOff(it.key());
            if (cut == it.value()) continue;
            it.value() = cut;
            QAccessible::State changed;
            changed.invisible = true;
            changed.offscreen = true;
            QAccessibleStateChangeEvent change(it.key(), changed);
            QAccessible::updateAccessibility(&change);
            // AT-SPI learns of "showing" from these, not from the state change.
            QAccessibleEvent shown(it.key(),
                                   cut ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
        return false;
    }

private:
    QWidget* window_;
    QHash<QWidget*, bool> cut_off_;
};

}  // namespace

// Moves the rectangle into each ancestor's coordinates and clips it there, up to the window. With
// the canvas at 0, a key 40 wide at x 300 keeps 20 pixels in a window 320 wide and counts as
// shown; at 280 nothing remains.
bool CutOff(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget() != nullptr;
         p = p->parentWidget()) {
        r = r.translated(p->pos()) & p->parentWidget()->rect();
        if (r.isEmpty()) return true;
    }
    return false;
}

// Flags are only added, so a control Qt already reports as invisible stays so.
void MarkShowing(const QWidget* w, QAccessible::State& state) {
    if (CutOff(w)) {
        state.invisible = true;
        state.offscreen = true;
    }
}

void WatchCutOff(QWidget* window, QWidget* canvas) { new CutOffWatch(window, canvas); }

}  // namespace tabulo::ui
