// SPDX-License-Identifier: GPL-3.0-or-later
// Draws an SVG drawing at the build into square bitmaps and writes them out as a C++ source, so
// that the program takes its window icon as ready pixels instead of reading or drawing it while
// it starts.
// Usage: render_icon DRAWING.svg OUT.cpp SIDE...
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon DRAWING.svg OUT.cpp SIDE...\n");
        return 2;
    }
    // The drawing has no text, so it needs no fonts and no application object: nothing of a
    // display or of a user's folders is touched at the build.
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a drawing\n", argv[1]);
        return 1;
    }
    QString out;
    QTextStream source(&out);
    source << "// Generated from " << QString::fromLocal8Bit(argv[1]).section('/', -1)
           << " by render_icon at the build.\n"
           << "#include \"ui/window_icon.h\"\n\nnamespace tabulo::ui {\nnamespace {\n";
    QStringList entries;
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int side = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || side <= 0 || side > 512) {
            std::fprintf(stderr, "render_icon: %s is not a side in pixels\n", argv[i]);
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // As numbers, not bytes: the program reads them in its own byte order.
        source << "const unsigned kSide" << side << "[] = {";
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            source << "\n   ";
            for (int x = 0; x < side; ++x) source << " 0x" << QString::number(line[x], 16) << "u,";
        }
        source << "\n};\n";
        entries << QStringLiteral("{%1, kSide%1}").arg(side);
    }
    source << "\n}  // namespace\n\nconst IconBitmap kWindowIconBitmaps[] = {" << entries.join(", ")
           << "};\nconst int kWindowIconBitmapCount = " << entries.size()
           << ";\n\n}  // namespace tabulo::ui\n";
    source.flush();
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(out.toUtf8()) != out.toUtf8().size()) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
