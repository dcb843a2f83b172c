// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, made from their table (shell/controls.h): each control's widget by its
// shape, at its place, in its font, with its caption; and Controls, which keeps each of them by
// its control and member and hands it out as the kind its shape made.
#include <QAction>
#include <QMenu>
#include <QPalette>
#include <QtGlobal>
#include <algorithm>
#include <vector>

#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/style.h"

namespace tabulo::ui {
namespace {

// A widget of the canvas, as its shape makes it; menu parts are the menu builder's.
QWidget* Make(const Controls& c, ControlId id, Shape shape, const QString& caption) {
    // A child's place counts from its parent's corner, so the memory labels are placed inside
    // Frame3D1 and the other controls on the canvas. The frame has to be kept in `c` before the
    // first memory label is made, or c.frame() ends the program.
    switch (shape) {
        case Shape::Display: return new NumberLabel(Label::Readout, c.canvas);
        case Shape::MemoryLabel:
            return new NumberLabel(MemoryLabel(id.index), c.frame(Control::Frame3D1));
        // An icon's caption is no text to show: IconLabel takes it as the name of the picture it
        // draws.
        case Shape::Icon: return new IconLabel(caption, c.canvas);
        case Shape::Key:
        case Shape::ClearKey:
        case Shape::Button: return new QPushButton(caption, c.canvas);
        case Shape::Option: return new QRadioButton(caption, c.canvas);
        case Shape::CommentBox: return new QLineEdit(c.canvas);
        case Shape::Frame: return new QFrame(c.canvas);
        case Shape::Menu:
        case Shape::Item:
        case Shape::CheckItem:
        // BuildControls uses the result without asking for null, so a shape of the menu has to be
        // left out before Make is called.
        case Shape::Separator: break;
    }
    return nullptr;
}

// Gives a label its colours, border and first text. NumberLabel paints only its frame and text, so
// the back colour shows only because the widget is told to fill its own background.
void ShowAsLabel(NumberLabel* label, const QColor& back, const QColor& text,
                 const QString& caption) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setText(caption);
}

}  // namespace

// Sizes the table by control value, then by member. The outer vector only grows, so rows may come
// in any order: a first row of value 5 makes 6 slots, and a later one of value 2 finds its slot
// there. Slots are null until keep() fills them.
Controls::Controls() {
    for (const ControlRow& row : ControlRows()) {
        const auto at = static_cast<std::size_t>(row.control);
        if (kept_.size() <= at) kept_.resize(at + 1);
        kept_[at].resize(MemberCount(row.control));
    }
}

QObject* Controls::object(ControlId id) const {
    const auto at = static_cast<std::size_t>(id.control);
    // An index below the first gives a negative difference, which turns into a huge unsigned
    // number: with a first index of 1, index 0 becomes the largest size_t. The upper check below
    // then refuses it as well.
    const auto member = static_cast<std::size_t>(id.index - FirstIndex(id.control));
    if (at >= kept_.size() || member >= kept_[at].size()) return nullptr;
    return kept_[at][member];
}

// An id outside the table throws std::out_of_range from at(), where object() would return null.
void Controls::keep(ControlId id, QObject* object) {
    kept_.at(static_cast<std::size_t>(id.control))
        .at(static_cast<std::size_t>(id.index - FirstIndex(id.control))) = object;
}

// qobject_cast gives null both for an empty slot and for an object of another class, so asking too
// early and asking for the wrong kind end the program alike. Callers can therefore use the result
// without a check.
template <class Kind>
Kind* Controls::As(ControlId id) const {
    auto* kind = qobject_cast<Kind*>(object(id));
    if (kind == nullptr) {
        qFatal("Controls: %s is no %s", ControlName(id).c_str(),
               Kind::staticMetaObject.className());
    }
    return kind;
}

QPushButton* Controls::button(Control control, std::int16_t index) const {
    return As<QPushButton>({control, index});
}
QRadioButton* Controls::option(Control control) const { return As<QRadioButton>({control}); }
NumberLabel* Controls::label(Label which) const {
    // The memory labels' Label values serve as their index in Control::Memory, so the two
    // numberings must stay equal.
    return which == Label::Readout
               ? As<NumberLabel>({Control::Readout})
               : As<NumberLabel>({Control::Memory, static_cast<std::int16_t>(which)});
}
IconLabel* Controls::icon(Control control) const { return As<IconLabel>({control}); }
QLineEdit* Controls::box(int n) const {
    return As<QLineEdit>({Control::Text, static_cast<std::int16_t>(n)});
}
QFrame* Controls::frame(Control control) const { return As<QFrame>({control}); }
QMenu* Controls::menu(Control control) const { return As<QMenu>({control}); }
QAction* Controls::item(Control control) const { return As<QAction>({control}); }

std::vector<QPushButton*> Controls::buttons(Control control) const {
    std::vector<QPushButton*> all;
    for (std::int16_t i = FirstIndex(control); i <= LastIndex(control); ++i) {
        all.push_back(button(control, i));
    }
    return all;
}

bool Controls::isBox(const QObject* object) const {
    const auto& kept = kept_.at(static_cast<std::size_t>(Control::Text));
    // Slots not yet filled are null, so without the first test a null object would match one of
    // them.
    return object != nullptr && std::find(kept.begin(), kept.end(), object) != kept.end();
}

std::vector<QLineEdit*> Controls::boxes() const {
    std::vector<QLineEdit*> all;
    for (std::int16_t n = FirstIndex(Control::Text); n <= LastIndex(Control::Text); ++n) {
        all.push_back(box(n));
    }
    return all;
}

void MainWindow::BuildControls() {
    for (const ControlId& id : WindowControls()) {
        const ControlRow& row = RowOf(id);
        const QString caption = QString::fromStdString(CaptionOf(id));
        if (OnTheMenuBar(row.shape)) continue;
        QWidget* widget = Make(c_, id, row.shape, caption);
        widget->setObjectName(QString::fromStdString(ControlName(id)));
        widget->setGeometry(TwipRect(PlaceOf(id)));
        if (row.points > 0) widget->setFont(FontOf(row));
        // Kept before the switch, since the Display case fetches the readout back through c_, and
        // a memory label made in a later round finds its frame there.
        c_.keep(id, widget);

        switch (row.shape) {
            case Shape::Display:
                ShowAsLabel(c_.label(Label::Readout), kLightYellow, Qt::black, caption);
                break;
            case Shape::MemoryLabel: {
                const QPalette palette = widget->palette();
                ShowAsLabel(static_cast<NumberLabel*>(widget), palette.color(QPalette::Base),
                            palette.color(QPalette::Text), caption);
                break;
            }
            case Shape::Icon: widget->raise(); break;
            case Shape::Key:
            case Shape::ClearKey: {
                QPalette palette = widget->palette();
                if (row.shape == Shape::ClearKey) {
                    // Dark red exactly, unshaded, with white captions (about 11:1).
                    palette.setColor(QPalette::Button, kDarkRed);
                    palette.setColor(QPalette::ButtonText, Qt::white);
                    widget->setProperty(kSolidButton, true);
                } else {
                    palette.setColor(QPalette::Button, palette.color(QPalette::Base));
                }
                widget->setPalette(palette);
                break;
            }
            case Shape::Option:
                // Made with the first option and owned by the window. A button group is exclusive
                // by default, so checking one option clears the others.
                if (c_.options == nullptr) c_.options = new QButtonGroup(this);
                c_.options->addButton(static_cast<QRadioButton*>(widget));
                break;
            case Shape::Button: break;
            case Shape::CommentBox:
                // Only the number labels are drop targets.
                static_cast<QLineEdit*>(widget)->setAcceptDrops(false);
                break;
            case Shape::Frame:
                static_cast<QFrame*>(widget)->setFrameStyle(QFrame::Panel | QFrame::Raised);
                static_cast<QFrame*>(widget)->setLineWidth(2);
                // Frames share the canvas with other controls; at the bottom of the stack they
                // don't cover those that lie within their bounds.
                widget->lower();
                break;
            case Shape::Menu:
            case Shape::Item:
            case Shape::CheckItem:
            case Shape::Separator: break;
        }
    }
    c_.option(Control::Dec)->setChecked(true);
    // The comment boxes lie over the frame's right part.
    const std::vector<QLineEdit*> boxes = c_.boxes();
    // Raised after the loop, when the frames have been lowered and the icons raised, so neither
    // ends up above a box.
    for (QLineEdit* comment : boxes) comment->raise();
    // While comments are edited, Tab goes from one comment box to the next.
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) setTabOrder(boxes[i], boxes[i + 1]);
}

}  // namespace tabulo::ui
