// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items as assistive technology sees them: named by their captions without the
// access-key markers, both of them ("ｻｲｽﾞ(Sｻ)"), where Qt strips only the first.
#pragma once

#include <QString>

namespace tabulo::ui {

// A caption as read out: every access-key marker gone, a doubled "&" kept as one.
QString WithoutMarkers(const QString& caption);

// Installs the interface of the menus' items; once, before any item is asked for.
void InstallMenuAccessibility();

}  // namespace tabulo::ui
