#include "ui/layout.h"

#include <QStringList>

namespace tabulo::ui {

// The families are given in order of preference and resolved by fontconfig when text is first
// drawn; listing the installed families instead would load the whole font database at start-up.
QFont SystemFont(double points, bool bold) {
    QFont font;
    font.setFamilies({"IPAGothic", "Noto Sans CJK JP", "VL Gothic"});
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
