// SPDX-License-Identifier: GPL-3.0-or-later
// The installation of what assistive technology sees, and the Japanese names of the controls.
// Each kind of control's interface has its own file (accessible_controls.h names them), the
// announcements theirs (announcements.cpp), the menus theirs (menu_accessible.cpp, and
// menu_captions.cpp for the captions).
#include "ui/a11y/accessibility.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QString>

#include "ui/a11y/accessible_controls.h"
#include "ui/a11y/announcements.h"
#include "ui/main_window.h"

namespace tabulo::ui {
namespace {

// Decides which accessible interface a widget gets, and labels the main window's controls for
// screen readers. Qt offers Factory a widget's class name and then those of its base classes until
// an interface comes back, so a null result passes the choice on. NameControls works on controls
// that already exist, and also sets up focus handling for the comment boxes and the announcements.
bool InMainWindow(const QWidget* w) { return qobject_cast<const MainWindow*>(w->window()); }

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(NumberLabel::staticMetaObject.className())) {
        return NewNumberLabelInterface(widget);
    }
    if (class_name == QLatin1String(IconLabel::staticMetaObject.className())) {
        return NewIconInterface(widget);
    }
    // The classes below are Qt's own and can occur in other windows too, where they keep Qt's
    // interfaces.
    if (!InMainWindow(widget)) return nullptr;
    if (class_name == QLatin1String("QWidget")) return NewAnnouncementInterface(widget);
    if (class_name == QLatin1String("QPushButton")) {
        return NewKeyInterface(widget, QAccessible::Button);
    }
    if (class_name == QLatin1String("QRadioButton")) {
        return NewKeyInterface(widget, QAccessible::RadioButton);
    }
    if (class_name == QLatin1String("QLineEdit")) return NewCommentBoxInterface(widget);
    // A subclass of QFrame can be offered under this base class name as well, so only an exact
    // QFrame passes.
    if (class_name == QLatin1String("QFrame") &&
        widget->metaObject() == &QFrame::staticMetaObject) {
        return NewFrameInterface(widget);
    }
    return nullptr;
}

void Name(QWidget* w, const QString& name, const QString& description = {}) {
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

}  // namespace

QString SpokenText(const QString& text) { return text + u' '; }

void JoinAccessibilityBus() {
    // A value already in the environment is kept, even an empty one.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}

void InstallAccessibility() {
    // The initializer of a local static runs on the first call only, so later calls do nothing.
    static const bool installed = [] {
        // The accessibility bus reports the application's language from the default locale.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void NameControls(const Controls& c) {
    for (const ControlId& id : WindowControls()) {
        // The cast to QWidget below is unchecked, so menu bar entries must be skipped before it.
        if (OnTheMenuBar(RowOf(id).shape)) continue;
        Name(static_cast<QWidget*>(c.object(id)), QString::fromStdString(AccessibleNameOf(id)),
             QString::fromStdString(DescriptionOf(id)));
    }
    // One filter serves all the boxes, and the canvas owns it.
    auto* focus = new FocusBeforeSelection(c.canvas);
    for (QLineEdit* box : c.boxes()) box->installEventFilter(focus);
    // The canvas must already sit inside its MainWindow, otherwise no Presenter is created.
    if (auto* window = qobject_cast<MainWindow*>(c.canvas->window())) new Presenter(window, c);
}

}  // namespace tabulo::ui
