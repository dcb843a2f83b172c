// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon as bitmaps drawn at the build (tools/render_icon.cpp).
#pragma once

namespace tabulo::ui {

// A square bitmap `side` pixels wide: side * side premultiplied ARGB values, a row at a time.
struct IconBitmap {
    int side;
    const unsigned* argb;
};

extern const IconBitmap kWindowIconBitmaps[];
extern const int kWindowIconBitmapCount;

}  // namespace tabulo::ui
