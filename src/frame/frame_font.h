// SPDX-License-Identifier: GPL-3.0-or-later
// The font of the window frame Qt draws on Wayland (wayland_frame.cpp), which is a plugin and
// so knows the program's fonts only through the application object: the program's interface
// font in bold, set as this property of the application.
#pragma once

inline constexpr char kFrameFontProperty[] = "tabuloFrameFont";
