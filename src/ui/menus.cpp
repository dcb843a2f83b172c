// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: two menus, every caption as the system shows it. Qt underlines the letter after
// each "&", so both access keys of a caption show, and Alt with the Latin letter opens the menu.
// Qt itself answers only the first of the two: the kana access key is answered here.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "ui/main_window.h"
#include "ui/menu_accessible.h"

namespace tabulo::ui {
namespace {

QAction* Item(QMenu* menu, const QString& name, const QString& caption, bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

QMenu* TopMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->setToolTipsVisible(true);  // each item's tooltip names its key
    menu->setAccessibleName(WithoutMarkers(menu->title()));
    return menu;
}

// The kana access key of a caption: the letter after its second "&" ("ｽ" of "(&S&ｽ)").
QString KanaKey(const QString& caption) {
    const qsizetype first = caption.indexOf('&');
    const qsizetype second = first < 0 ? -1 : caption.indexOf('&', first + 2);
    if (second < 0 || second + 1 >= caption.size()) return {};
    return caption.mid(second + 1, 1);
}

// Half-width and full-width katakana are the same key: a kana keyboard types "ス", the
// captions show "ｽ".
bool SameKana(const QString& typed, const QString& key) {
    return !key.isEmpty() && typed.normalized(QString::NormalizationForm_KC) ==
                                 key.normalized(QString::NormalizationForm_KC);
}

// Opens the item of an open menu, or the menu of an active menu bar, whose kana key is typed,
// the way Qt opens one for its Latin access key.
class KanaAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.size() != 1 || typed.at(0).unicode() < 0x80) return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* bar = qobject_cast<QMenuBar*>(widget);
        auto* menu = qobject_cast<QMenu*>(widget);
        if (bar == nullptr && menu == nullptr) return false;
        for (QAction* action : widget->actions()) {
            if (!action->isVisible() || !action->isEnabled()) continue;
            if (!SameKana(typed, KanaKey(action->text()))) continue;
            // Choose it as the arrow keys would, then press Return: Qt opens or triggers it and
            // closes the menus as for any chosen item.
            if (bar != nullptr) {
                bar->setActiveAction(action);
            } else {
                menu->setActiveAction(action);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &press);
            }
            return true;
        }
        return false;
    }
};

}  // namespace

void MainWindow::BuildMenus() {
    InstallMenuAccessibility();
    // The menus and their items in the order of the controls' table.
    QMenu* menu = nullptr;
    for (const ControlId& id : WindowControls()) {
        const Shape shape = RowOf(id).shape;
        const QString name = QString::fromStdString(ControlName(id));
        const QString caption = QString::fromStdString(CaptionOf(id));
        switch (shape) {
            case Shape::Menu:
                menu = TopMenu(menuBar(), name, caption);
                c_.keep(id, menu);
                break;
            case Shape::Item:
            case Shape::CheckItem:
                c_.keep(id, Item(menu, name, caption, shape == Shape::CheckItem));
                break;
            case Shape::Separator: menu->addSeparator()->setObjectName(name); break;
            default: break;
        }
    }
    c_.GeneralSaizeMenu->setChecked(true);

    auto* kana = new KanaAccessKeys(this);
    for (QWidget* w : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(c_.TopMenuSize),
                       static_cast<QWidget*>(c_.TopMenuHelp)}) {
        w->installEventFilter(kana);
    }
}

}  // namespace tabulo::ui
