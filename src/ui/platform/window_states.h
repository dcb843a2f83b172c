// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of fixed size stay in the normal state.
#pragma once

class QWidget;

namespace tabulo::ui {

// From now on a window of fixed size (equal minimum and maximum size) that is put in the
// maximized or fullscreen state, by a window manager that offers it anyway or by the frame Qt
// draws itself on Wayland, leaves that state again at once, keeping its size, place and frame.
// Idempotent; needs the application object.
void KeepFixedSizeWindowsNormal();

// Gives a top-level window a fixed size (fixed_size.h), and that size as its base size too. At a
// fractional scale Qt asks the window manager for a size increment of whole device pixels (2 at 150
// %); a window manager that honours it (openbox, KWin) would take an odd width down by one pixel
// when the window is resized, but not at its first mapping. With the base size equal to the
// size, the size is a whole number of increments from it, however it is reached.
void SetFixedWindowSize(QWidget* window, int width, int height);

// A modal dialog, minimized all the same (by a window manager's own button), comes back when it
// is activated: Qt hands it the activation of every window it blocks, so a click on the main
// window brings it back instead of leaving that window looking active while it ignores every
// key and click.
void ShowAgainWhenActivated(QWidget* dialog);

}  // namespace tabulo::ui
