// SPDX-License-Identifier: GPL-3.0-or-later
// The number labels and the copy and paste icons as assistive technology sees them.
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMetaObject>

#include "ui/a11y/accessible_controls.h"
#include "ui/widgets.h"

namespace tabulo::ui {
namespace {

// Where a character of the text a number label draws lies, in screen coordinates: the text is
// aligned right inside the label's border; a screen reader's review reads only the characters it
// finds inside the window.
QRect CharacterRect(const QWidget* w, const QFont& font, const QString& text, int offset) {
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(font);
    const QRect area = w->contentsRect().adjusted(2, 0, -2, 0);
    const int start = area.right() + 1 - metrics.horizontalAdvance(text);
    const QRect r(start + metrics.horizontalAdvance(text.left(offset)), area.top(),
                  metrics.horizontalAdvance(text.at(offset)), area.height());
    return {w->mapToGlobal(r.topLeft()), r.size()};
}

// The name says which label it is, and the text is the number exactly as shown ("FF." stays
// "FF."), read-only, with no actions.
class NumberLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NumberLabelAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return number();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        MarkShowing(widget(), s);
        return s;
    }
    QStringList actionNames() const override { return {}; }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return number().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(number().size()); }
    QRect characterRect(int offset) const override {
        // The label draws its text in a fitted size, and a text too long even for the smallest
        // behind a "…" that takes the place of its left part.
        const auto* label = static_cast<const NumberLabel*>(widget());
        const QString full = number();
        const QString shown = label->shownText();
        const auto hidden = full.size() - shown.size() + (shown == full ? 0 : 1);
        if (offset < hidden) return {};
        const auto at = static_cast<int>(offset - hidden) + (shown == full ? 0 : 1);
        return CharacterRect(widget(), label->shownFont(), shown, at);
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return kLanguage;
    }

private:
    QString number() const { return static_cast<const NumberLabel*>(widget())->text(); }
};

class IconAccessible : public QAccessibleWidget {
public:
    explicit IconAccessible(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        MarkShowing(widget(), s);
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QMetaObject::invokeMethod(static_cast<IconLabel*>(widget()), &IconLabel::clicked,
                                      Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

}  // namespace

QAccessibleInterface* NewNumberLabelInterface(QWidget* label) {
    return new NumberLabelAccessible(label);
}

QAccessibleInterface* NewIconInterface(QWidget* icon) { return new IconAccessible(icon); }

}  // namespace tabulo::ui
