// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout.h"

#include <QStringList>

namespace tabulo::ui {
QFont FontOf(const ControlRow& row) { return SystemFont(row.points, row.bold); }

// The families are given in order of preference and resolved by fontconfig when text is first
// drawn; listing the installed families instead would load the whole font database at start-up.
QFont SystemFont(double points, bool bold) {
    QFont font;
    // Noto Sans CJK JP first: it has a real bold face, where the others have bold synthesised.
    font.setFamilies({"Noto Sans CJK JP", "IPAGothic", "VL Gothic"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ProportionalGothic(double points) {
    QFont font;
    font.setFamilies({"IPAPGothic", "Noto Sans CJK JP", "VL PGothic"});
    font.setPointSizeF(points);
    return font;
}

}  // namespace tabulo::ui
