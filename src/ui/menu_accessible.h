// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items as assistive technology sees them: named by their captions without the
// access-key parenthesis ("ｻｲｽﾞ(&S&ｻ)" is read "サイズ"), with their check state, and with the
// calculator's key for the item as its keyboard shortcut.
#pragma once

#include <QString>

class QAction;

namespace tabulo::ui {

// A caption as read out: the parenthesis of access keys at its end and a trailing "..." gone,
// other access-key markers too (a doubled "&" kept as one), half-width kana made full-width.
QString WithoutMarkers(const QString& caption);

// The keys that do what the item does, as its keyboard shortcut: "Ctrl+S", "F1".
void SetItemKeys(QAction* item, const QString& keys);

// Installs the interface of the menus' items; once, before any item is asked for.
void InstallMenuAccessibility();

}  // namespace tabulo::ui
