// Tabulo: a desktop calculator.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "ui/accessibility.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    tabulo::ui::JoinAccessibilityBus();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tabulo");
    QApplication::setDesktopFileName("tabulo");
    tabulo::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
