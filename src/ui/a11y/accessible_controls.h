// SPDX-License-Identifier: GPL-3.0-or-later
// The interfaces of the main window's controls as assistive technology sees them, one file for
// each kind: accessible_labels.cpp (the number labels and the copy and paste icons),
// accessible_keys.cpp (the keys, the radix options and the frames), accessible_comment_box.cpp
// (the comment boxes); and what they share, here and in accessible_controls.cpp.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

class QWidget;

namespace tabulo::ui {

// The language of every text, as a screen reader picks its voice by it.
inline const QString kLanguage = QStringLiteral("language:ja-JP;");

// The window shows its canvas only as far as its own size reaches; a control wholly outside is
// not showing, though Qt still counts it as visible.
bool CutOff(const QWidget* w);
void MarkShowing(const QWidget* w, QAccessible::State& state);

// Tells assistive technology, whenever the window is resized, which of the canvas's controls the
// new size cuts off or shows again.
void WatchCutOff(QWidget* window, QWidget* canvas);

// A number label: its name says which it is, and its text is the number exactly as shown.
QAccessibleInterface* NewNumberLabelInterface(QWidget* label);
// The copy and paste icons: buttons whose press action clicks them.
QAccessibleInterface* NewIconInterface(QWidget* icon);
// A key (Button) or radix option (RadioButton) of the main window.
QAccessibleInterface* NewKeyInterface(QWidget* key, QAccessible::Role role);
// A bare frame of the main window; the one that holds the memory labels is their group.
QAccessibleInterface* NewFrameInterface(QWidget* frame);
// A comment box.
QAccessibleInterface* NewCommentBoxInterface(QWidget* box);

// A comment box reached by Tab takes the focus without selecting its text. Selecting it tells
// assistive technology of a selection and a caret in the box before Qt tells of the focus, and a
// screen reader then takes the box as already focused and never says which box it is.
class FocusBeforeSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tabulo::ui
