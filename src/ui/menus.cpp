// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: two menus, every caption with its two access keys (menu_captions.h).
#include <QMenuBar>

#include "ui/main_window.h"
#include "ui/menu_accessible.h"
#include "ui/menu_captions.h"

namespace tabulo::ui {
namespace {

QAction* Item(QMenu* menu, const char* name, const char* caption, bool checkable = false) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

QMenu* TopMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    menu->setToolTipsVisible(true);  // each item's tooltip names its key
    menu->setAccessibleName(WithoutMarkers(menu->title()));
    return menu;
}

}  // namespace

void MainWindow::BuildMenus() {
    InstallMenuAccessibility();
    c_.TopMenuSize = TopMenu(menuBar(), "TopMenuSize", "ｻｲｽﾞ(&S&ｻ)");
    c_.SuperMenu = Item(c_.TopMenuSize, "SuperMenu", "ｽｰﾊﾟｰﾐﾆｻｲｽﾞ(&S&ｽ)", true);
    c_.MiniSaizeMenu = Item(c_.TopMenuSize, "MiniSaizeMenu", "ﾐﾆｻｲｽﾞ(&L&ﾐ)", true);
    c_.HalfMenu = Item(c_.TopMenuSize, "HalfMenu", "標準ｻｲｽﾞ(&G&ﾋ)", true);
    c_.CommentMenu = Item(c_.TopMenuSize, "CommentMenu", "ｺﾒﾝﾄ削除ｻｲｽﾞ(&K&ｺ)", true);
    c_.GeneralSaizeMenu = Item(c_.TopMenuSize, "GeneralSaizeMenu", "最大ｻｲｽﾞ(&F&ｻ)", true);
    c_.GeneralSaizeMenu->setChecked(true);
    c_.TopMenuSize->addSeparator()->setObjectName("SEPA");
    c_.MenuBar = Item(c_.TopMenuSize, "MenuBar", "ﾒﾆｭｰﾊﾞｰ非表示(&B&ﾒ)");
    c_.TopMenuSize->addSeparator()->setObjectName("Sertision2");
    c_.EndMenu2 = Item(c_.TopMenuSize, "EndMenu2", "終了(&E&ｼ)");

    c_.TopMenuHelp = TopMenu(menuBar(), "TopMenuHelp", "ﾍﾙﾌﾟ(&H&ﾍ)");
    c_.HelpMenu = Item(c_.TopMenuHelp, "HelpMenu", "目次(&C&ｺ)...");
    c_.TopMenuHelp->addSeparator()->setObjectName("SEPA2");
    c_.VerjonMenu = Item(c_.TopMenuHelp, "VerjonMenu", "Tabuloについて(&A&ｱ)...");

    AnswerKanaAccessKeys(menuBar());
}

}  // namespace tabulo::ui
