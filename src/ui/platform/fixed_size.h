// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for a window of fixed size, read by everything that treats such a window apart:
// the guard that keeps it out of the maximized and fullscreen states (window_states.cpp), the
// Wayland configure filter (wayland_fixed_size.cpp, from the size hints the client sends), the
// frame Qt draws on Wayland (src/frame), which gives it no maximize button and no edges to drag,
// and the window flags, which offer no maximize button either. SetFixedWindowSize
// (window_states.h) is how a window of this program becomes one, flags included. Plain C++, as
// the frame plugin and the filter include it too.
#pragma once

namespace tabulo::ui {

// A window is of fixed size when its least and its most size are one size, and not empty.
constexpr bool IsFixedSize(int min_width, int min_height, int max_width, int max_height) {
    return min_width > 0 && min_height > 0 && min_width == max_width && min_height == max_height;
}

}  // namespace tabulo::ui
