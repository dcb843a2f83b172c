// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulo::ui {

// Run before the application object: on a Wayland compositor that draws windows' frames itself,
// tells Qt not to prepare frames of its own, which would set up EGL for a window drawn by the CPU.
void LeaveFramesToCompositor();

}  // namespace tabulo::ui
