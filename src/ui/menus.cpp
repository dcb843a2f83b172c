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

    auto* kana = new KanaAccessKeys(this);
    for (QWidget* w : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(c_.TopMenuSize),
                       static_cast<QWidget*>(c_.TopMenuHelp)}) {
        w->installEventFilter(kana);
    }
}

}  // namespace tabulo::ui
