// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, Calculator: its controls laid out as designed, their events bound to the
// handlers of the plain C++ Calculator, and the window operations implemented on them.
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "shell/calculator.h"
#include "shell/controls.h"
#include "ui/qt_window_ops.h"
#include "ui/widgets.h"

class QAction;
class QMenu;

namespace tabulo::ui {

class KeyPreview;

// The widgets and menu items the window makes from the table of its controls, kept by control
// and member. Each is of the kind its row's shape makes: a push button for a key or a button, an
// option button, a number label, an icon, a comment box, a frame, a menu or a menu item; the
// accessor of another kind than the control's is a fault of the caller, and ends the program
// with a message. A control's members go by their index: Number 0..15, Operator 0..4, a series
// 1..6 (its register), 0 alone.
class Controls {
public:
    // A slot for each member of each control of the table.
    Controls();

    QWidget* canvas = nullptr;        // the client area as laid out; the window cuts it at its size
    QButtonGroup* options = nullptr;  // Dec and Hexa

    QPushButton* button(Control control, std::int16_t index = 0) const;
    QPushButton* button(ControlId id) const { return button(id.control, id.index); }
    QRadioButton* option(Control control) const;
    NumberLabel* label(Label which) const;
    IconLabel* icon(Control control) const;
    QLineEdit* box(int n) const;  // the comment box of register n, 1..6
    QFrame* frame(Control control) const;
    QMenu* menu(Control control) const;
    QAction* item(Control control) const;
    // Every member of an array or a series, by its index.
    std::vector<QPushButton*> buttons(Control control) const;
    std::vector<QLineEdit*> boxes() const;
    // Whether the object is one of the comment boxes; on the key path, so it makes no list.
    bool isBox(const QObject* object) const;

    // The widget or menu item of a control; none for a separator.
    QObject* object(ControlId id) const;
    // Keeps the widget or menu item made for a control.
    void keep(ControlId id, QObject* object);

private:
    template <class Kind>
    Kind* As(ControlId id) const;
    std::vector<std::vector<QObject*>> kept_;  // by control, then by member from its first index
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs the load event; the caller shows it.
    MainWindow();
    ~MainWindow() override;

    const Controls& controls() const { return c_; }
    Calculator& calculator() { return calc_; }
    QtWindowOps& ops() { return ops_; }

    // Opens a number label's context menu: copy, paste (the display's only) and show tape; at a
    // point on the screen, or below the label.
    void ShowNumberMenu(Label which, std::optional<QPoint> at = std::nullopt);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Connect();

    Controls c_;
    QtWindowOps ops_;
    Calculator calc_;
    std::unique_ptr<KeyPreview> key_preview_;
};

}  // namespace tabulo::ui
