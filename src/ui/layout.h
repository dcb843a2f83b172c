// SPDX-License-Identifier: GPL-3.0-or-later
// Places and sizes of the window's controls are given in twips (shell/controls.h); the window
// converts them once.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "shell/controls.h"

namespace tabulo::ui {

// 15 twips are one device-independent pixel (96 dpi); Qt's scaling does the rest.
constexpr int Px(int twips) { return (twips + 7) / 15; }

inline QRect TwipRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

inline QRect TwipRect(const Twips& place) {
    return TwipRect(place.left, place.top, place.width, place.height);
}

// The font a control's row gives.
QFont FontOf(const ControlRow& row);

// The calculator's fixed colours.
inline const QColor kLightYellow{255, 255, 128};
inline const QColor kDarkRed{128, 0, 0};
inline const QColor kLightGrey{192, 192, 192};

// The window's "System" font: the first installed Japanese-capable family, at the given size.
QFont SystemFont(double points, bool bold);

// A Japanese proportional Gothic, for the About window.
QFont ProportionalGothic(double points);

}  // namespace tabulo::ui
