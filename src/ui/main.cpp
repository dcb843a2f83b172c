// SPDX-License-Identifier: GPL-3.0-or-later
// Tabulo: a desktop calculator.
#include <QApplication>

#include "ui/application.h"
#include "ui/main_window.h"

// PrepareApplication runs before the QApplication exists, ConfigureApplication after it, and the
// window is built only once both are done.
int main(int argc, char* argv[]) {
    tabulo::ui::PrepareApplication();
    QApplication app(argc, argv);
    tabulo::ui::ConfigureApplication();
    tabulo::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
