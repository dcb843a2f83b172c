// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/window_icon.h"

namespace tabulo::ui {
namespace {

constexpr int kSize = 32;

QByteArray Svg(const QString& name) {
    QFile file(":/icons/" + name + ".svg");
    // A name with no drawing gives empty bytes, from which the renderer draws nothing, so the
    // caller gets a fully transparent picture of the usual size.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Renders a drawing into a square pixmap `side` device pixels wide.
QPixmap Render(QSvgRenderer& renderer, int side) {
    QPixmap pixmap(side, side);
    // A new pixmap's contents are undefined, so it is cleared first; whatever the drawing leaves
    // uncovered stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return pixmap;
}

QPixmap Render(const QByteArray& svg, int side) {
    QSvgRenderer renderer(svg);
    return Render(renderer, side);
}

QPixmap RenderScaled(const QByteArray& svg, qreal device_pixel_ratio) {
    // At a ratio of 1.5 this renders 48 device pixels; with the ratio then set on the pixmap, it
    // still measures 32 logical pixels.
    QPixmap pixmap = Render(svg, qRound(kSize * device_pixel_ratio));
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    return pixmap;
}

}  // namespace

QPixmap Picture(const QString& name, qreal device_pixel_ratio) {
    return RenderScaled(Svg(name), device_pixel_ratio);
}

QPixmap MemoryDragPicture(int n, qreal device_pixel_ratio) {
    QByteArray svg = Svg("drag-memory");
    // The number goes into the SVG text before it is parsed, so one drawing serves every register.
    svg.replace("{{N}}", QByteArray::number(n));
    return RenderScaled(svg, device_pixel_ratio);
}

QIcon AppIcon() {
    // Drawn at the build in the sizes desktops ask for.
    static const QIcon icon = [] {
        // Runs on the first call only, which must come after the QGuiApplication exists, since
        // pixmaps need it.
        QIcon sized;
        for (int i = 0; i < kWindowIconBitmapCount; ++i) {
            const IconBitmap& bitmap = kWindowIconBitmaps[i];
            // QImage reads the pixels in place without copying them.
            const QImage image(reinterpret_cast<const uchar*>(bitmap.argb), bitmap.side,
                               bitmap.side, QImage::Format_ARGB32_Premultiplied);
            sized.addPixmap(QPixmap::fromImage(image));
        }
        return sized;
    }();
    return icon;
}

}  // namespace tabulo::ui
