// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fit.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace tabulo::ui {

std::optional<QFont> LargestFitting(const QFont& font, qreal room,
                                    const std::function<qreal(const QFontMetricsF&)>& width_of,
                                    const QPaintDevice* device) {
    QFont candidate = font;
    const auto width_at = [&](double points) {
        candidate.setPointSizeF(points);
        return device != nullptr ? width_of(QFontMetricsF(candidate, device))
                                 : width_of(QFontMetricsF(candidate));
    };
    const double own = font.pointSizeF();
    const qreal own_width = width_at(own);
    if (own_width <= room) return candidate;
    // A text narrows at most in proportion to its size (hinting widens small sizes, if
    // anything), so no whole size above the proportional estimate plus one can fit: start
    // there rather than measuring every size on the way down, each a new font engine.
    double points = std::ceil(own) - 1;
    if (own_width > 0) points = std::min(points, std::floor(own * room / own_width) + 1);
    for (; points >= kFloorPoints; points -= 1) {
        if (width_at(points) <= room) return candidate;
    }
    return std::nullopt;
}

}  // namespace tabulo::ui
