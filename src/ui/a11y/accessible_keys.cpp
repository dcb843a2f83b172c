// SPDX-License-Identifier: GPL-3.0-or-later
// The keys, the radix options and the frames of the main window as assistive technology sees
// them.
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPushButton>

#include "ui/a11y/accessible_controls.h"

namespace tabulo::ui {
namespace {

// Qt's own buttons, plus whether the window's size shows them. Pressing runs the click on the
// next turn of the event loop, so a message box that the click opens does not hold up the screen
// reader's call.
class KeyAccessible : public QAccessibleWidget {
public:
    KeyAccessible(QWidget* key, QAccessible::Role role) : QAccessibleWidget(key, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(b))
            s.defaultButton = push->isDefault();
        MarkShowing(b, s);
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* frame) : QAccessibleWidget(frame) {}

    QAccessible::Role role() const override {
        return widget()->objectName() == QLatin1String("Frame3D1") ? QAccessible::Grouping
                                                                   : QAccessible::Border;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        MarkShowing(widget(), s);
        return s;
    }
};

}  // namespace

QAccessibleInterface* NewKeyInterface(QWidget* key, QAccessible::Role role) {
    return new KeyAccessible(key, role);
}

QAccessibleInterface* NewFrameInterface(QWidget* frame) { return new FrameAccessible(frame); }

}  // namespace tabulo::ui
