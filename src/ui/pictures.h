// SPDX-License-Identifier: GPL-3.0-or-later
// The program's drawings, kept as SVG and rendered at the size and scale they are shown at.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tabulo::ui {

// A picture of resources/icons by name ("copy", "paste", "drag-readout"), 32 x 32 logical
// pixels at the given device pixel ratio.
QPixmap Picture(const QString& name, qreal device_pixel_ratio);

// The drag image of memory register n (1..6).
QPixmap MemoryDragPicture(int n, qreal device_pixel_ratio);

// The application's icon, for every window.
QIcon AppIcon();

}  // namespace tabulo::ui
