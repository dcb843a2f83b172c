// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabulo::ui {

// The version of the libQt6WaylandClient loaded in the process ("6.4.2"), from its file's name;
// empty when none is loaded or its name tells none.
std::string LoadedQtWaylandClientVersion();

// Run before the application object: on a Wayland compositor that draws windows' frames itself,
// tells Qt not to prepare frames of its own, which would set up EGL for a window drawn by the CPU.
void LeaveFramesToCompositor();

// Run before the application object: on Wayland, where Qt draws the windows' frames, it draws
// this program's (wayland_frame.cpp), which offers maximize only to windows that can change size.
// Run after LeaveFramesToCompositor, which settles whether Qt draws frames at all.
void ChooseFrames();

// Run before the application object: on Wayland, a window of fixed size (equal minimum and
// maximum size) answers a compositor that would make it maximized or fullscreen by leaving that
// state, without ever taking it (wayland_fixed_size.cpp says how). Built only for Qt 6.4 to 6.6,
// whose Wayland client clamps a configured size to the size hints (from 6.7 it no longer does,
// qtwayland's "client: Do not constrain clients to size hints", QTBUG-120035), and on only with
// such a libQt6WaylandClient loaded; elsewhere it does nothing.
void KeepFixedSizeToplevels();

}  // namespace tabulo::ui
