// What assistive technology sees: Japanese names for every control, the number labels' texts as
// their values (with a change announced), and the clipboard icons as buttons that can be pressed.
#pragma once

class QWidget;

namespace tabulo::ui {

struct Controls;

// Installs the interfaces of the number labels and the icons; once per program.
void InstallAccessibility();

// Names and describes every control of the main window.
void NameControls(const Controls& c);

}  // namespace tabulo::ui
