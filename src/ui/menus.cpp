// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: two menus, every caption with its two access keys (menu_captions.h).
#include <QMenuBar>

#include "engine/texts.h"
#include "ui/a11y/accessibility.h"

#include "ui/a11y/menu_accessible.h"
#include "ui/main_window.h"
#include "ui/menu_captions.h"
#include "ui/qt_text.h"

namespace tabulo::ui {
namespace {

QAction* Item(QMenu* menu, const QString& name, const QString& caption, bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

// A screen reader names only a menu's items as it opens: the menu's name is said with them.
void SayWhenOpened(QMenu* menu) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        SpeakNow(menu->parentWidget() != nullptr ? menu->parentWidget()->window() : nullptr,
                 menu->accessibleName() + QtText(text::MenuOpened));
    });
}

QMenu* AddTopMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    MarkOwnMenu(menu);
    menu->setObjectName(name);
    menu->setToolTipsVisible(true);  // each item's tooltip names its key
    menu->setAccessibleName(WithoutMarkers(menu->title()));
    SayWhenOpened(menu);
    return menu;
}

}  // namespace

void MainWindow::BuildMenus() {
    InstallMenuAccessibility();
    MarkOwnMenu(menuBar());
    // The menus and their items in the order of the controls' table.
    QMenu* menu = nullptr;
    for (const ControlId& id : WindowControls()) {
        const Shape shape = RowOf(id).shape;
        const QString name = QString::fromStdString(ControlName(id));
        const QString caption = QString::fromStdString(CaptionOf(id));
        switch (shape) {
            case Shape::Menu:
                menu = AddTopMenu(menuBar(), name, caption);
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
    // The size items are checked by the start-up's size (Form_Load), once.

    AnswerKanaAccessKeys(menuBar());
}

void MainWindow::ShowNumberMenu(Label which, std::optional<QPoint> at) {
    NumberLabel* label = c_.label(which);
    // Opened from the keyboard: below the label's left end, as a menu key opens any menu.
    const QPoint place = at.value_or(label->mapToGlobal(QPoint(0, label->height())));
    auto* menu = new QMenu(this);
    MarkOwnMenu(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(which == Label::Readout ? "ReadoutMenu" : "MemoryMenu");
    menu->setAccessibleName(label->accessibleName());
    SayWhenOpened(menu);
    QAction* copy = menu->addAction(QtText(text::MenuCopy));
    copy->setObjectName("CopyItem");
    connect(copy, &QAction::triggered, this, [this, which] {
        if (which == Label::Readout) {
            RunEvent(calc_, {Control::Picture1}, Event::Click);
        } else {
            calc_.CopyNumber(which);
        }
    });
    if (which == Label::Readout) {
        QAction* paste = menu->addAction(QtText(text::MenuPaste));
        paste->setObjectName("PasteItem");
        connect(paste, &QAction::triggered, this,
                [this] { RunEvent(calc_, {Control::Image1}, Event::Click); });
    }
    QAction* tape = menu->addAction(QtText(text::MenuShowTape));
    tape->setObjectName("ShowTapeItem");
    connect(tape, &QAction::triggered, this, [this] { ops_.ShowTape(true); });
    menu->popup(place);
}

}  // namespace tabulo::ui
