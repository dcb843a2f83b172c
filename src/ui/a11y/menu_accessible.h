// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items as assistive technology sees them: named by their captions without the
// access-key parenthesis ("ｻｲｽﾞ(&S&ｻ)" is read "サイズ"), with their check state, and with the
// calculator's key for the item as its keyboard shortcut. Qt's own interface for an item, which
// this one follows, reads the caption with only its "&"s taken out ("ｻｲｽﾞ(Sｻ)"), takes the
// shortcut from the action's own, which would make Qt answer the key, and lets no action be given
// a name of its own.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace tabulo::ui {

// The keys that do what the item does, as its keyboard shortcut: "Ctrl+S", "F1".
void SetItemKeys(QAction* item, const QString& keys);

// Marks a menu bar or menu as the program's own: its items get the interface here. Menus of
// Qt's own (a line edit's context menu) and of any other library in the process keep Qt's.
void MarkOwnMenu(QWidget* menu);

// Installs the interface of the menus' items; once, before any item is asked for.
void InstallMenuAccessibility();

}  // namespace tabulo::ui
