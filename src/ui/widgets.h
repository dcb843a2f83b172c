// Small widgets of the main window: the draggable number labels and the clickable icons.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <optional>

#include "engine/window_ops.h"

namespace tabulo::ui {

// Readout and Memory1..Memory6: each is a drag source (while its drag mode is automatic) and a
// drop target for the other number labels of the same window, and nothing else.
class NumberLabel : public QLabel {
    Q_OBJECT
public:
    NumberLabel(Label which, QWidget* parent);

    // Shows a number, and tells assistive technology that the value changed.
    void setNumber(const QString& text);
    void setDragMode(DragMode mode) { drag_mode_ = mode; }
    DragMode dragMode() const { return drag_mode_; }

    // The MIME type that carries a dragged label between the labels of this process. Its data
    // names the label behind a token drawn afresh by each run, so that a drop from another
    // program, which cannot know the token, is refused.
    static const char* const kMimeType;
    static QByteArray DragData(Label which);

signals:
    // A number label was dropped here.
    void dropped(tabulo::Label source);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The dragged label, when the drag came from a number label of this program.
    static std::optional<Label> SourceOf(const QDropEvent* event);
    QPixmap DragPicture() const;

    Label which_;
    DragMode drag_mode_ = DragMode::Automatic;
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
