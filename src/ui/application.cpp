// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <langinfo.h>

#include <QApplication>
#include <clocale>
#include <cstring>

#include "frame/frame_font.h"
#include "ui/a11y/accessibility.h"
#include "ui/layout.h"
#include "ui/platform/wayland_start.h"
#include "ui/style.h"

namespace tabulo::ui {
namespace {

// The application id: the desktop entry's and the icon's name, the Wayland app_id.
constexpr char kAppId[] = "org.tabulo.Tabulo";

// Qt takes the locale from the environment as the application starts. Where its character set
// cannot hold Japanese (C, POSIX, no LANG at all), Xlib would write the legacy window title
// WM_NAME, which older window managers and task bars read, as UTF-8 bytes labelled Latin-1; a
// UTF-8 character type, which every glibc has as C.UTF-8, gives them the whole title. Only the
// character type changes: number texts are the program's own and never read LC_NUMERIC.
void TakeUtf8CharacterType() {
    const char* codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

}  // namespace

void PrepareApplication() {
    // X11 desktops match a window to its desktop entry by WM_CLASS, whose instance part Qt takes
    // from RESOURCE_NAME, else from the program's file name; the desktop file name alone does not
    // reach it.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) {
        qputenv("RESOURCE_NAME", kAppId);
    }
    // Before the platform plugin loads: where the compositor draws the frames, Qt need not set
    // up EGL to offer frames of its own.
    LeaveFramesToCompositor();
    ChooseFrames();
    KeepFixedSizeToplevels();
    JoinAccessibilityBus();
    InstallStyle();
}

void ConfigureApplication() {
    TakeUtf8CharacterType();
    QApplication::setApplicationName("Tabulo");
    QApplication::setDesktopFileName(kAppId);
    // The title of the frame Qt draws on Wayland: the windows' own face, in bold.
    qApp->setProperty(kFrameFontProperty, SystemFont(9, true));
}

}  // namespace tabulo::ui
