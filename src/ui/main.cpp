// Tabulo: a desktop calculator.
#include <QApplication>
#include <cstdio>

#include "ui/main_window.h"
#include "ui/style.h"

int main(int argc, char* argv[]) {
    tabulo::ui::InstallStyle();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tabulo");
    QApplication::setDesktopFileName("tabulo");
    tabulo::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
