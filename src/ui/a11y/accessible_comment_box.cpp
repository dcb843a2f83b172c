// SPDX-License-Identifier: GPL-3.0-or-later
// The comment boxes as assistive technology sees them.
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTextLayout>
#include <algorithm>

#include "ui/a11y/accessible_controls.h"

namespace tabulo::ui {
namespace {

// Qt's line edit counts itself editable even while read-only, and knows nothing of the window's
// size. The text and caret are the box's own; changes go through the box.
class CommentBoxAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit CommentBoxAccessible(QWidget* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly()) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !box()->isReadOnly()) box()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        MarkShowing(widget(), s);
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        // The box scrolls a long text and draws it inside its frame and margins; the place it
        // gives the input method for its caret says where, and the characters lie around the
        // caret as the text's own layout places them.
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size()) return {};
        QTextLayout layout(text, box()->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QRectF caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        const qreal shift = caret.center().x() - line.cursorToX(box()->cursorPosition());
        // The caret reaches a little above and below the text; a character ends at the frame.
        const QRect inside = box()->contentsRect();
        const QRect r(QPoint(qRound(line.cursorToX(offset) + shift),
                             std::max(qRound(caret.top()), inside.top())),
                      QPoint(qRound(line.cursorToX(offset + 1) + shift) - 1,
                             std::min(qRound(caret.bottom()), inside.bottom())));
        return {box()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return kLanguage;
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (box()->isReadOnly()) return;
        QString t = box()->text();
        t.replace(start, end - start, text);
        box()->setText(t);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* NewCommentBoxInterface(QWidget* box) { return new CommentBoxAccessible(box); }

bool FocusBeforeSelection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(watched, &focus);
    return true;
}

}  // namespace tabulo::ui
