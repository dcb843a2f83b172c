// SPDX-License-Identifier: GPL-3.0-or-later
// Places and sizes of the window's controls are given in twips; the window converts them once.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace tabulo::ui {

// 15 twips are one device-independent pixel (96 dpi); Qt's scaling does the rest.
constexpr int Px(int twips) { return (twips + 7) / 15; }

inline QRect TwipRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

// A control's place and size in twips (a memory label's within Frame3D1) and its font.
struct Placement {
    const char* control;
    int left;
    int top;
    int width;
    int height;
    double points = 0;  // 0: the control takes the window's font
    bool bold = false;

    QRect rect() const { return TwipRect(left, top, width, height); }
    // The same control in memory row n (1..6), the rows lying kMemoryRowPitch apart.
    QRect rect_in_row(int n) const {
        return TwipRect(left, top + kMemoryRowPitch * (n - 1), width, height);
    }
    static constexpr int kMemoryRowPitch = 480;
};

// The placement of a control of the display row, the radix options or the memory column by its
// name; for the memory rows the names "M", "RM", "Memory" and "Text" give row 1, and "Key" gives
// the keypad's common key size and font. Every such control is placed from this one table.
const Placement& Place(const char* control);

// The font a placement gives.
QFont FontOf(const Placement& place);

// The calculator's fixed colours.
inline const QColor kLightYellow{255, 255, 128};
inline const QColor kDarkRed{128, 0, 0};
inline const QColor kLightGrey{192, 192, 192};

// The window's "System" font: the first installed Japanese-capable family, at the given size.
QFont SystemFont(double points, bool bold);

// A Japanese proportional Gothic, for the About window.
QFont ProportionalGothic(double points);

}  // namespace tabulo::ui
