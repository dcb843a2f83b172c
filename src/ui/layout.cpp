#include "ui/layout.h"

#include <QFontDatabase>
#include <QStringList>

namespace tabulo::ui {
namespace {

QString FirstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    }
    return families.front();  // let fontconfig find the nearest
}

}  // namespace

QFont SystemFont(double points, bool bold) {
    static const QString family =
        FirstInstalled({"IPAGothic", "Noto Sans CJK JP", "VL Gothic", "Sans Serif"});
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ProportionalGothic(double points) {
    static const QString family =
        FirstInstalled({"IPAPGothic", "Noto Sans CJK JP", "VL PGothic", "Sans Serif"});
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

}  // namespace tabulo::ui
