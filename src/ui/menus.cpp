// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: two menus, every caption with its two access keys (menu_captions.h).
#include <QMenuBar>

#include "ui/main_window.h"
#include "ui/menu_accessible.h"
#include "ui/menu_captions.h"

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

    AnswerKanaAccessKeys(menuBar());
}

}  // namespace tabulo::ui
