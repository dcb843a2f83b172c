// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/window_states.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "ui/platform/fixed_size.h"

namespace tabulo::ui {
namespace {

constexpr Qt::WindowStates kSizeStates = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr char kWatched[] = "tabulo-keeps-normal";

// The window's own state, not its widget's: Qt's frame on Wayland sets it on the window alone.
void Watch(QWindow* window) {
    if (window == nullptr || window->property(kWatched).toBool()) return;
    window->setProperty(kWatched, true);
    QObject::connect(window, &QWindow::windowStateChanged, window, [window] {
        const QSize least = window->minimumSize(), most = window->maximumSize();
        if (!IsFixedSize(least.width(), least.height(), most.width(), most.height())) return;
        if (!(window->windowStates() & kSizeStates)) return;
        // After the change has reached the window's widget, which may still be handling it.
        QMetaObject::invokeMethod(
            window, [window] { window->setWindowStates(window->windowStates() & ~kSizeStates); },
            Qt::QueuedConnection);
    });
}

class Guard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) Watch(widget->windowHandle());
        }
        return false;
    }
};

}  // namespace

void KeepFixedSizeWindowsNormal() {
    static Guard* guard = nullptr;
    if (guard != nullptr) return;
    guard = new Guard(qApp);
    qApp->installEventFilter(guard);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) Watch(widget->windowHandle());
    }
}

namespace {

class ShowAgain : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ActivationChange) {
            auto* dialog = static_cast<QWidget*>(watched);
            if (dialog->isActiveWindow() && dialog->isMinimized()) {
                // Once the activation under way has been handled.
                QMetaObject::invokeMethod(dialog, &QWidget::showNormal, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void SetFixedWindowSize(QWidget* window, int width, int height) {
    window->setBaseSize(width, height);
    window->setFixedSize(width, height);
    // Nothing to maximize, so no maximize button where the window manager draws the frame (the
    // frame Qt draws on Wayland reads the same rule). Changed before the window is first shown:
    // a change of flags hides a shown window.
    const QSize least = window->minimumSize();
    const QSize most = window->maximumSize();
    if (IsFixedSize(least.width(), least.height(), most.width(), most.height()) &&
        window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    }
}

void ShowAgainWhenActivated(QWidget* dialog) { dialog->installEventFilter(new ShowAgain(dialog)); }

}  // namespace tabulo::ui
