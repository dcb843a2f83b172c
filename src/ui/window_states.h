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

// A modal dialog, minimized all the same (by a window manager's own button), comes back when it
// is activated: Qt hands it the activation of every window it blocks, so a click on the main
// window brings it back instead of leaving that window looking active while it ignores every
// key and click.
void ShowAgainWhenActivated(QWidget* dialog);

}  // namespace tabulo::ui
