// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/usable_area.h"

#include <QGuiApplication>
#include <QScreen>

namespace tabulo::ui {

QRect UsableArea(const QRect& geometry, const QRect& available, bool platform_knows_panels) {
    // An available area that differs from the whole screen already leaves something out, so it is
    // used even where panels are not known.
    if (platform_knows_panels || available != geometry) return available;
    // The quarter caps the margin on low screens: 1080 high gives 48, 120 gives 30, so at least
    // half the height remains.
    const int margin = std::min(kPanelMargin, geometry.height() / 4);
    return geometry.adjusted(0, margin, 0, -margin);
}

QRect UsableArea(const QScreen* screen) {
    if (screen == nullptr) return {};
    const bool knows = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return UsableArea(screen->geometry(), screen->availableGeometry(), knows);
}

}  // namespace tabulo::ui
