// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' captions and their two access keys. A caption ends in the parenthesis of its keys,
// a Latin letter and a half-width kana, each behind an "&": "ｻｲｽﾞ(&S&ｻ)". Qt underlines the letter
// after each "&" and answers the first of them, the Latin letter (Alt with it opens a menu of the
// menu bar; the letter alone chooses an item of an open menu, or a menu of the active menu bar).
// The kana is answered here as the caption's Latin letter, half-width or full-width alike, and
// here are the room a caption takes with its markers and the caption as read out without them.
#pragma once

#include <QString>

class QFont;
class QMenuBar;

namespace tabulo::ui {

// The letter after the caption's first "&" (the Latin access key) or after its second (the kana
// access key); empty if there is none.
QString LatinAccessKey(const QString& caption);
QString KanaAccessKey(const QString& caption);

// A caption as read out: the parenthesis of access keys at its end and a trailing "..." gone,
// other access-key markers too (a doubled "&" kept as one), half-width kana made full-width.
QString WithoutMarkers(const QString& caption);

// How much wider a caption measures with its markers than as shown. The menu sizes an item by its
// caption as shown, but Fusion elides the caption to that width with Qt's eliding, which leaves
// in its measure a marker that ends a run of one script (the "&" before "ｻ" in "(&S&ｻ)") and so
// cuts the middle out of a caption that fits. The style gives the item this much more room.
int RoomForMarkers(const QFont& font, const QString& caption);

// Answers the kana access keys of the bar's menus and of their items from now on.
void AnswerKanaAccessKeys(QMenuBar* bar);

}  // namespace tabulo::ui
