// SPDX-License-Identifier: GPL-3.0-or-later
// clipboard-hog: takes the clipboard, then never answers a request for it again.
#include <unistd.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::clipboard()->setText("hog");
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("owning the clipboard\n");
    std::fflush(stdout);
    for (;;) pause();  // the event loop never runs again
}
