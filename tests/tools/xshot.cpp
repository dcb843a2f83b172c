// SPDX-License-Identifier: GPL-3.0-or-later
// xshot: saves what the X server shows, the whole screen or one window by id, as a PNG.
// Usage: xshot FILE.png [WINDOW-ID]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: xshot FILE.png [WINDOW-ID]\n");
        return 2;
    }
    const WId window = argc > 2 ? WId(QByteArray(argv[2]).toULongLong(nullptr, 0)) : 0;
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    if (shot.isNull() || !shot.save(argv[1], "PNG")) {
        std::fprintf(stderr, "xshot: could not capture or save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
