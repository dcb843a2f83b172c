// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/style.h"

#include "ui/fit.h"
#include "ui/menu_captions.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace tabulo::ui {

QFont FittedFont(const QFont& font, const QString& caption, qreal width) {
    const auto advance = [&](const QFontMetricsF& metrics) {
        return metrics.horizontalAdvance(caption);
    };
    if (std::optional<QFont> fitted = LargestFitting(font, width, advance)) return *fitted;
    QFont floor = font;
    floor.setPointSizeF(kFloorPoints);
    return floor;
}

Style::Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                              const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item != nullptr) {
        result.rwidth() += RoomForMarkers(item->font, item->text);
    }
    return result;
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonBevel && button != nullptr && widget != nullptr &&
        widget->property(kSolidButton).toBool()) {
        // One flat colour, as laid out, inside a dark edge; pressed, the edge doubles.
        painter->save();
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        painter->fillRect(option->rect, option->palette.button());
        painter->setPen(QPen(option->palette.color(QPalette::Shadow), 1));
        painter->drawRect(r);
        if (option->state & (State_Sunken | State_On)) painter->drawRect(r.adjusted(1, 1, -1, -1));
        painter->restore();
        return;
    }
    if (element == CE_PushButtonLabel && button != nullptr && !button->text.isEmpty() &&
        button->icon.isNull()) {
        // A caption wider than its key ("Comment" in a wide face) is drawn smaller, not cut.
        painter->save();
        const QString caption = QString(button->text).remove('&');
        painter->setFont(FittedFont(painter->font(), caption, option->rect.width() - 2));
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && button != nullptr && (option->state & State_HasFocus)) {
        // Fusion marks the focus only after keyboard navigation; the calculator keeps its focus
        // on "=" for Enter, so the mark is always drawn while the window is active.
        painter->save();
        const QColor mark = option->palette.color(QPalette::Active, QPalette::Highlight);
        painter->setPen(QPen(mark, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(3, 3, -3, -3));
        painter->restore();
    }
}

void InstallStyle() { QApplication::setStyle(new Style); }

}  // namespace tabulo::ui
