// SPDX-License-Identifier: GPL-3.0-or-later
// The window's style: Fusion, with the few drawings the calculator needs done its own way.
#pragma once

#include <QProxyStyle>

namespace tabulo::ui {

// A push button with this property set to true is filled in exactly its palette's button colour,
// without Fusion's shading.
inline constexpr char kSolidButton[] = "tabuloSolidButton";

// The font in which a caption fits a width: the given font, or one of the same family and
// weight in whole points smaller, at least kFloorPoints; at the floor whether it fits or not.
QFont FittedFont(const QFont& font, const QString& caption, qreal width);

class Style : public QProxyStyle {
    Q_OBJECT
public:
    Style();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Installs Style as the application's style; call before the QApplication is made or after.
void InstallStyle();

}  // namespace tabulo::ui
