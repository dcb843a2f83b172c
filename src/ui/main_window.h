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

namespace tabulo::ui {

class KeyPreview;

// A slot for each member of an array or series of the table.
template <class Widget>
std::vector<Widget*> Members(Control control) {
    return std::vector<Widget*>(MemberCount(control));
}

// Every control of the window, by its name, as the window makes them from their table; the
// arrays and series have as many members as the table gives them.
struct Controls {
    QWidget* canvas = nullptr;  // the client area as laid out; the window cuts it at its size
    NumberLabel* Readout = nullptr;
    IconLabel* Picture1 = nullptr;
    IconLabel* Image1 = nullptr;
    std::vector<QPushButton*> Number = Members<QPushButton>(Control::Number);
    std::vector<QPushButton*> Operator = Members<QPushButton>(Control::Operator);
    QPushButton* Decimal = nullptr;
    QPushButton* Percent = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* CancelEntry = nullptr;
    QRadioButton* Dec = nullptr;
    QRadioButton* Hexa = nullptr;
    QButtonGroup* options = nullptr;
    std::vector<QPushButton*> M = Members<QPushButton>(Control::M);  // M1..M6
    // The recall keys, Command3D of the registers 1..6.
    std::vector<QPushButton*> Recall = Members<QPushButton>(Control::Command3D);
    QFrame* Frame3D1 = nullptr;
    std::vector<NumberLabel*> Memory = Members<NumberLabel>(Control::Memory);  // Memory1..Memory6
    std::vector<QLineEdit*> Text = Members<QLineEdit>(Control::Text);          // Text1..Text6
    QPushButton* Value3D = nullptr;
    QPushButton* Comment3D = nullptr;

    QMenu* TopMenuSize = nullptr;
    QMenu* TopMenuHelp = nullptr;
    QAction* SuperMenu = nullptr;
    QAction* MiniSaizeMenu = nullptr;
    QAction* HalfMenu = nullptr;
    QAction* CommentMenu = nullptr;
    QAction* GeneralSaizeMenu = nullptr;
    QAction* MenuBar = nullptr;
    QAction* EndMenu2 = nullptr;
    QAction* HelpMenu = nullptr;
    QAction* VerjonMenu = nullptr;

    NumberLabel* label(Label which) const {
        return which == Label::Readout ? Readout : Memory[static_cast<std::size_t>(which) - 1];
    }
    // The widget or menu item of a control; none for a separator.
    QObject* object(ControlId id) const;
    // Keeps the widget or menu item made for a control in its member.
    void keep(ControlId id, QObject* object);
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
