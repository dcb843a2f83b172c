// SPDX-License-Identifier: GPL-3.0-or-later
// Where on a screen a window may lie whole, its frame included.
#pragma once

#include <QRect>

class QScreen;

namespace tabulo::ui {

// Room kept free above and below a window where the platform cannot say what a desktop's panels
// take: as tall as the tallest common panel (KDE's 44 pixels), at either edge.
inline constexpr int kPanelMargin = 48;

// The screen's free area as the platform gives it. A Wayland client learns nothing of panels:
// there the whole screen comes back as free, and a panel's margin is left at the top and the
// bottom.
QRect UsableArea(const QScreen* screen);

// The rule: the screen's area, the free part the platform reports, and whether the platform
// can tell panels at all.
QRect UsableArea(const QRect& geometry, const QRect& available, bool platform_knows_panels);

}  // namespace tabulo::ui
