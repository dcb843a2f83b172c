// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, made from their table (shell/controls.h): each control's widget by its
// shape, at its place, in its font, with its caption; and where Controls keeps each of them.
#include <QAction>
#include <QMenu>
#include <QPalette>
#include <cassert>
#include <type_traits>

#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/style.h"

namespace tabulo::ui {
namespace {

// Calls f with the member of Controls that holds the control's widget or menu item; false for a
// control that Controls does not keep (a separator).
template <class Cs, class F>
bool WithSlot(Cs& c, ControlId id, F&& f) {
    // Number and Operator count from 0 and use this as it is; M, Command3D, Memory and Text count
    // from 1 and take one off, so Memory with index 1 is slot 0.
    const auto i = static_cast<std::size_t>(id.index);
    // There is no default label, so a compiler that warns of unhandled enumerators points here
    // when a control is added. Each case passes the member itself, with its own pointer type:
    // object() reads it as a QObject, and keep() assigns to it.
    switch (id.control) {
        case Control::Readout: f(c.Readout); return true;
        case Control::Picture1: f(c.Picture1); return true;
        case Control::Image1: f(c.Image1); return true;
        case Control::Number: f(c.Number.at(i)); return true;
        case Control::Operator: f(c.Operator.at(i)); return true;
        case Control::Decimal: f(c.Decimal); return true;
        case Control::Percent: f(c.Percent); return true;
        case Control::Cancel: f(c.Cancel); return true;
        case Control::CancelEntry: f(c.CancelEntry); return true;
        case Control::Dec: f(c.Dec); return true;
        case Control::Hexa: f(c.Hexa); return true;
        case Control::M: f(c.M.at(i - 1)); return true;
        case Control::Command3D: f(c.Recall.at(i - 1)); return true;
        case Control::Memory: f(c.Memory.at(i - 1)); return true;
        case Control::Value3D: f(c.Value3D); return true;
        case Control::Comment3D: f(c.Comment3D); return true;
        case Control::SuperMenu: f(c.SuperMenu); return true;
        case Control::MiniSaizeMenu: f(c.MiniSaizeMenu); return true;
        case Control::HalfMenu: f(c.HalfMenu); return true;
        case Control::CommentMenu: f(c.CommentMenu); return true;
        case Control::GeneralSaizeMenu: f(c.GeneralSaizeMenu); return true;
        case Control::MenuBar: f(c.MenuBar); return true;
        case Control::EndMenu2: f(c.EndMenu2); return true;
        case Control::HelpMenu: f(c.HelpMenu); return true;
        case Control::VerjonMenu: f(c.VerjonMenu); return true;
        case Control::Text: f(c.Text.at(i - 1)); return true;
        case Control::Frame3D1: f(c.Frame3D1); return true;
        case Control::TopMenuSize: f(c.TopMenuSize); return true;
        case Control::TopMenuHelp: f(c.TopMenuHelp); return true;
        // f is not called for these, so object() gives null and keep() stores nothing.
        case Control::SEPA:
        case Control::Sertision2:
        case Control::SEPA2: return false;
    }
    return false;
}

// A widget of the canvas, as its shape makes it; menu parts are the menu builder's.
QWidget* Make(const Controls& c, ControlId id, Shape shape, const QString& caption) {
    // The parent given here owns the widget and is the origin of its coordinates. Memory labels go
    // inside Frame3D1, so the frame has to be made and kept before the first of them; the order of
    // WindowControls() decides that.
    switch (shape) {
        case Shape::Display: return new NumberLabel(Label::Readout, c.canvas);
        case Shape::MemoryLabel: return new NumberLabel(MemoryLabel(id.index), c.Frame3D1);
        // For an icon the caption is not shown as text: it is the name of the picture to draw.
        case Shape::Icon: return new IconLabel(caption, c.canvas);
        case Shape::Key:
        case Shape::ClearKey:
        case Shape::Button: return new QPushButton(caption, c.canvas);
        case Shape::Option: return new QRadioButton(caption, c.canvas);
        case Shape::CommentBox: return new QLineEdit(c.canvas);
        case Shape::Frame: return new QFrame(c.canvas);
        // BuildControls passes over the controls of the menu bar before it calls this, as it uses
        // the widget at once.
        case Shape::Menu:
        case Shape::Item:
        case Shape::CheckItem:
        case Shape::Separator: break;
    }
    return nullptr;
}

// The colours go in through the palette: auto-fill paints Window behind the label, and
// NumberLabel::paintEvent takes its pen from the foreground role. The caption is set by setText,
// not setNumber, so building the window neither announces nor speaks it.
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

QObject* Controls::object(ControlId id) const {
    QObject* object = nullptr;
    // The kept pointer, whatever its class, converts to QObject* here. A control that has no slot
    // leaves the null set above.
    WithSlot(*this, id, [&object](QObject* kept) { object = kept; });
    return object;
}

void Controls::keep(ControlId id, QObject* object) {
    WithSlot(*this, id, [object](auto& slot) {
        // The slot's own pointer type is the target of the cast, so an object of another class
        // gives null instead of a wrongly typed pointer. The assert stops on that in debug builds;
        // with NDEBUG the slot simply stays null.
        slot = qobject_cast<std::remove_reference_t<decltype(slot)>>(object);
        assert(slot != nullptr && "the shape of a control makes the widget Controls keeps");
    });
}

// Makes the canvas widgets in the order of WindowControls(), which is also their first stacking
// order, as a later sibling lies above an earlier one. The raise and lower calls correct that
// order where it matters.
void MainWindow::BuildControls() {
    for (const ControlId& id : WindowControls()) {
        const ControlRow& row = RowOf(id);
        const QString caption = QString::fromStdString(CaptionOf(id));
        if (OnTheMenuBar(row.shape)) continue;
        QWidget* widget = Make(c_, id, row.shape, caption);
        widget->setObjectName(QString::fromStdString(ControlName(id)));
        // Relative to the parent chosen in Make: the place of a memory label counts from the
        // frame's corner, not the canvas's.
        widget->setGeometry(TwipRect(PlaceOf(id)));
        // A row without a point size leaves the widget the font it inherits.
        if (row.points > 0) widget->setFont(FontOf(row));
        // Kept before the switch, as some branches below reach the widget through c_, such as
        // c_.Readout and c_.Frame3D1.
        c_.keep(id, widget);

        switch (row.shape) {
            case Shape::Display: ShowAsLabel(c_.Readout, kLightYellow, Qt::black, caption); break;
            case Shape::MemoryLabel: {
                // Memory labels wear the theme's colours for text fields, unlike the readout with
                // its fixed black on light yellow, so they follow a dark theme.
                const QPalette palette = widget->palette();
                ShowAsLabel(static_cast<NumberLabel*>(widget), palette.color(QPalette::Base),
                            palette.color(QPalette::Text), caption);
                break;
            }
            // Raises it above the siblings made so far; one made later in the table would still
            // lie over it.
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
                    // Ordinary keys take the theme's text-field background as their face and leave
                    // the caption colour alone.
                    palette.setColor(QPalette::Button, palette.color(QPalette::Base));
                }
                widget->setPalette(palette);
                break;
            }
            case Shape::Option:
                // Made with the first option and shared by the rest. A QButtonGroup is exclusive
                // by default, so checking one of its options clears the other.
                if (c_.options == nullptr) c_.options = new QButtonGroup(this);
                c_.options->addButton(static_cast<QRadioButton*>(widget));
                break;
            case Shape::Button: break;
            case Shape::CommentBox:
                // Only the number labels are drop targets.
                static_cast<QLineEdit*>(widget)->setAcceptDrops(false);
                break;
            case Shape::Frame:
                c_.Frame3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
                c_.Frame3D1->setLineWidth(2);
                // Puts the frame beneath its siblings on the canvas. The memory labels are its
                // children, so they stay visible on top of it and move with it.
                c_.Frame3D1->lower();
                break;
            case Shape::Menu:
            case Shape::Item:
            case Shape::CheckItem:
            case Shape::Separator: break;
        }
    }
    // Waits until the loop has filled c_.Dec and put the options in their group; from here on one
    // of them is checked.
    c_.Dec->setChecked(true);
    // The comment boxes lie over the frame's right part.
    for (QLineEdit* comment : c_.Text) comment->raise();
    // While comments are edited, Tab goes from one comment box to the next.
    for (std::size_t i = 0; i + 1 < c_.Text.size(); ++i) setTabOrder(c_.Text[i], c_.Text[i + 1]);
}

}  // namespace tabulo::ui
