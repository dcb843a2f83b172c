// Tabulo: a desktop calculator.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "ui/main_window.h"
#include "ui/wayland_start.h"

int main(int argc, char* argv[]) {
    // Before the platform plugin loads: where the compositor draws the frames, Qt need not set
    // up EGL to offer frames of its own.
    tabulo::ui::LeaveFramesToCompositor();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tabulo");
    QApplication::setDesktopFileName("tabulo");
    tabulo::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
