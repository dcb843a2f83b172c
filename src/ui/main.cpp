// SPDX-License-Identifier: GPL-3.0-or-later
// Tabulo: a desktop calculator.
#include <QApplication>

#include "ui/accessibility.h"
#include "ui/main_window.h"
#include "ui/style.h"
#include "ui/wayland_start.h"

namespace {
// The application id: the desktop entry's and the icon's name, the Wayland app_id.
constexpr char kAppId[] = "org.tabulo.Tabulo";
}  // namespace

int main(int argc, char* argv[]) {
    // X11 desktops match a window to its desktop entry by WM_CLASS, whose instance part Qt takes
    // from RESOURCE_NAME, else from the program's file name; the desktop file name alone does not
    // reach it.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) {
        qputenv("RESOURCE_NAME", kAppId);
    }
    // Before the platform plugin loads: where the compositor draws the frames, Qt need not set
    // up EGL to offer frames of its own.
    tabulo::ui::LeaveFramesToCompositor();
    tabulo::ui::KeepFixedSizeToplevels();
    tabulo::ui::JoinAccessibilityBus();
    tabulo::ui::InstallStyle();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tabulo");
    QApplication::setDesktopFileName(kAppId);
    tabulo::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
