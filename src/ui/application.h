// SPDX-License-Identifier: GPL-3.0-or-later
// How the program sets up its application, before the QApplication exists and right after it:
// the program and the benchmarks that measure its window share this.
#pragma once

namespace tabulo::ui {

// Before the QApplication: the X11 resource name, the window frames, the fixed-size windows'
// requests, the accessibility bus and the style.
void PrepareApplication();
// After it: a character type that holds Japanese, the application's name and desktop entry.
void ConfigureApplication();

}  // namespace tabulo::ui
