// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/a11y/accessibility.h"
#include "ui/fit.h"
#include "ui/pictures.h"
#include "ui/tape_window.h"

namespace tabulo::ui {

std::optional<Label> NumberLabel::SourceOf(const QDropEvent* event) {
    // Qt names the source only of a drag that this process started: what a drag carries, every
    // program on the desktop can read, and any can offer again.
    const auto* label = qobject_cast<const NumberLabel*>(event->source());
    if (label == nullptr) return std::nullopt;
    return label->which_;
}

std::optional<QString> NumberLabel::TapeNumberOf(const QDropEvent* event) {
    // Qt names the source only of a drag that this process started.
    if (qobject_cast<const TapeList*>(event->source()) == nullptr) return std::nullopt;
    const QMimeData* mime = event->mimeData();
    if (mime == nullptr || !mime->hasText()) return std::nullopt;
    return mime->text();
}

NumberLabel::NumberLabel(Label which, QWidget* parent) : QLabel(parent), which_(which) {
    setAcceptDrops(true);
    setTextFormat(Qt::PlainText);
}

void NumberLabel::setNumber(const QString& text) {
    const QString old = this->text();
    if (text == old) return;
    setText(text);
    if (which_ == Label::Readout) {
        ReadoutChanged(this, old);
        SpeakNumber(window(), text);
        return;
    }
    QAccessibleTextUpdateEvent event(this, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

namespace {

// The horizontal extent of a text's ink and advance, from the pen position: a synthesised bold
// face draws past the advance.
struct Extent {
    qreal left;
    qreal right;
    qreal width() const { return right - left; }
};

// Joins the ink with the span from the pen to the advance. Ink from -1 to 43 with an advance of 40
// gives left -1, right 43 and a width of 44, where the advance alone would let 4 pixels go
// unmeasured.
Extent ExtentOf(const QFontMetricsF& metrics, const QString& text) {
    const QRectF ink = metrics.tightBoundingRect(text);
    return {std::min<qreal>(0, ink.left()), std::max(metrics.horizontalAdvance(text), ink.right())};
}

}  // namespace

// Works out shown_font_ and shown_text_ together, and only when something they depend on has
// changed. The accessors and paintEvent all call it first, so they agree on what is drawn; it is
// const for them, hence the mutable fields.
void NumberLabel::Fit() const {
    // The null characters keep the parts apart: without them text "1" at width 120 and text "11"
    // at width 20 would both begin "1120". The font is not in the key, so changeEvent has to clear
    // fitted_ for it.
    const QString key = text() + QChar(0) + QString::number(contentsRect().width()) + QChar(0) +
                        QString::number(devicePixelRatioF());
    if (fitted_ && key == fitted_for_) return;
    fitted_ = true;
    fitted_for_ = key;
    // A contents width of 100 leaves 96 for the text.
    const qreal room = contentsRect().width() - 2 * kPadding;
    const QString whole = text();
    const auto extent = [&](const QFontMetricsF& metrics) {
        return ExtentOf(metrics, whole).width();
    };
    if (std::optional<QFont> fitted = LargestFitting(font(), room, extent, this)) {
        shown_font_ = *fitted;
        shown_text_ = whole;
        return;
    }
    // Too long even at the floor: the marker says so, and the right end, where digits are
    // typed and the point stands, stays in view.
    QFont candidate = font();
    candidate.setPointSizeF(kFloorPoints);
    shown_font_ = candidate;
    const QFontMetricsF metrics(candidate, this);
    const QString marker = QString::fromUtf8("…");
    // The whole text is known not to fit, so this starts one character short and drops one more
    // from the left each time: "123456" is tried as "…23456", then "…3456". An empty text starts
    // at -1 and skips the loop.
    for (qsizetype keep = whole.size() - 1; keep > 0; --keep) {
        shown_text_ = marker + whole.right(keep);
        if (ExtentOf(metrics, shown_text_).width() <= room) return;
    }
    // Not even one character fits beside the marker, which is then shown alone, whatever the room.
    shown_text_ = marker;
}

QFont NumberLabel::shownFont() const {
    Fit();
    return shown_font_;
}

QString NumberLabel::shownText() const {
    Fit();
    return shown_text_;
}

// QLabel's own painting is not called, as it would draw the full text in the label's font; so the
// frame has to be drawn here too.
void NumberLabel::paintEvent(QPaintEvent*) {
    Fit();
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(kPadding, 0, -kPadding, 0);
    painter.setFont(shown_font_);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(shown_font_, this);
    // Measured from the pen position, so taking its right end from the area's edge gives the pen's
    // x. QRect's right() is the last pixel inside, hence the 1 added to it.
    const Extent extent = ExtentOf(metrics, shown_text_);
    // Right-aligned on the ink, so nothing of the text reaches into the border.
    const qreal x = area.right() + 1 - extent.right;
    // drawText takes the baseline: with top 0, height 40, a line height of 20 and an ascent of 15,
    // the line starts at 10 and y is 25.
    const qreal y = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPointF(x, y), shown_text_);
}

void NumberLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitted_ = false;
    QLabel::changeEvent(event);
}

void NumberLabel::resizeEvent(QResizeEvent* event) {
    fitted_ = false;
    QLabel::resizeEvent(event);
}

QPixmap NumberLabel::DragPicture() const {
    const qreal ratio = devicePixelRatioF();
    if (which_ == Label::Readout) return Picture("drag-readout", ratio);
    return MemoryDragPicture(static_cast<int>(which_), ratio);
}

void NumberLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_mode_ != DragMode::Automatic) {
        QLabel::mousePressEvent(event);
        return;
    }
    // The drag starts at once; a click is a drag that ends on the label itself. It carries the
    // number as text, for other programs; the labels here go by its source alone.
    auto* mime = new QMimeData;
    if (offered_text_) mime->setText(offered_text_());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPixmap picture = DragPicture();
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(16, 16));
    drag->exec(Qt::CopyAction);
}

// A widget gets move events only after accepting the enter, so both apply the same test.
void NumberLabel::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void NumberLabel::dragMoveEvent(QDragMoveEvent* event) {
    if (SourceOf(event) || TapeNumberOf(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void NumberLabel::dropEvent(QDropEvent* event) {
    if (const auto source = SourceOf(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        emit dropped(*source);
    } else if (const auto number = TapeNumberOf(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        emit numberDropped(*number);
    } else {
        event->ignore();
    }
}

void NumberLabel::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key arrives as a key of the window, which opens the display's menu itself.
    if (event->reason() != QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    emit menuRequested(event->globalPos());
}

IconLabel::IconLabel(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {}

void IconLabel::paintEvent(QPaintEvent*) {
    // Rendered at the first paint, and again when the window comes to a screen of another scale.
    if (drawn_.isNull() || drawn_.devicePixelRatio() != devicePixelRatioF()) {
        drawn_ = Picture(picture_, devicePixelRatioF());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}

void IconLabel::mousePressEvent(QMouseEvent* event) {
    // A press of another button clears the flag, so it also calls off a click under way.
    pressed_ = event->button() == Qt::LeftButton;
}

void IconLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the icon is no click, so a press can be taken back by moving off it.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    if (click) emit clicked();
}

// QWidget's version would pass the event to mousePressEvent, which would set pressed_ again; it is
// not called.
void IconLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;  // the release that follows is not a click of its own
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace tabulo::ui
