// SPDX-License-Identifier: GPL-3.0-or-later
// Small widgets of the main window: the draggable number labels and the clickable icons.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>
#include <optional>

#include "shell/window_ops.h"

namespace tabulo::ui {

// Readout and Memory1..Memory6: each is a drag source (while its drag mode is automatic) and a
// drop target for the other number labels of the same window, and nothing else.
class NumberLabel : public QLabel {
    Q_OBJECT
public:
    NumberLabel(Label which, QWidget* parent);

    // Shows a number, and tells assistive technology that the text changed.
    void setNumber(const QString& text);
    void setDragMode(DragMode mode) { drag_mode_ = mode; }
    DragMode dragMode() const { return drag_mode_; }

    // What paintEvent draws: the text in the largest font, from the label's own size down in
    // whole points to kFloorPoints, that fits with clear space on both sides; a text too long
    // even at the floor is drawn at the floor behind a leading "…", its right end kept. Only
    // digits typed onto a recalled long number go past the floor, and recalling again and
    // again has no bound, so no floor could hold them all; the full text stays the label's.
    static constexpr int kPadding = 2;  // pixels between the border and the text, each side
    QFont shownFont() const;
    QString shownText() const;

    // Where a drag gets the text it offers: the number as the copy icon gives it. That is all
    // it carries; a drop between labels is known by its source, which Qt names only for a drag
    // of this process.
    void setOfferedText(std::function<QString()> text) { offered_text_ = std::move(text); }

signals:
    // A number label was dropped here.
    void dropped(tabulo::Label source);
    // A number from this program's tape was dropped here, as text.
    void numberDropped(const QString& number);
    // A right click (at a point on the screen) or the menu key asks for the label's menu.
    void menuRequested(const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit() const;
    // The dragged label, when the drag came from a number label of this program.
    static std::optional<Label> SourceOf(const QDropEvent* event);
    // The number, when the drag came from this program's tape.
    static std::optional<QString> TapeNumberOf(const QDropEvent* event);
    QPixmap DragPicture() const;

    Label which_;
    DragMode drag_mode_ = DragMode::Automatic;
    std::function<QString()> offered_text_;
    // The fitted font and text, worked out again when the text, font or width changes.
    mutable bool fitted_ = false;
    mutable QString fitted_for_;
    mutable QFont shown_font_;
    mutable QString shown_text_;
};

// Picture1 and Image1: a picture with a click and a double click. The platform order holds: a
// double click delivers the click first (press, release) and then the double click.
class IconLabel : public QWidget {
    Q_OBJECT
public:
    IconLabel(const QString& picture, QWidget* parent);
    QSize sizeHint() const override { return {32, 32}; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    QPixmap drawn_;  // rendered for the screen's current scale
    bool pressed_ = false;
};

}  // namespace tabulo::ui
