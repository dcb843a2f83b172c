// SPDX-License-Identifier: GPL-3.0-or-later
// Shrinking a text to fit: the one rule for key captions and number labels alike.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <functional>
#include <optional>

class QPaintDevice;

namespace tabulo::ui {

// The smallest size a text is shrunk to. Seven points is the smallest size whose bold digits
// still read at 100 %; it holds about 21 characters of a number label, so every result, paste
// and hexadecimal text.
inline constexpr double kFloorPoints = 7;

// The largest font, from `font`'s own size down in whole points to kFloorPoints, in which a
// text's width (`width_of`, measured on `device`'s resolution where given) is at most `room`;
// nothing when it does not fit even at the floor.
std::optional<QFont> LargestFitting(const QFont& font, qreal room,
                                    const std::function<qreal(const QFontMetricsF&)>& width_of,
                                    const QPaintDevice* device = nullptr);

}  // namespace tabulo::ui
