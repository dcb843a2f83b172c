// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cassert>

#include "shell/controls.h"
#include "ui/accessibility.h"
#include "ui/key_preview.h"
#include "ui/layout.h"
#include "ui/menu_accessible.h"
#include "ui/pictures.h"
#include "ui/window_states.h"

namespace tabulo::ui {

MainWindow::MainWindow() : ops_(*this), calc_(ops_) {
    // Before any control exists: assistive technology may ask for a control's interface as soon
    // as it is made, and keeps the first one it gets.
    InstallAccessibility();
    setObjectName("Calculator");
    // A fixed single border: title, system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    // Fixed in size, so never maximized or fullscreen, whoever asks; and the About window and
    // the message boxes as well.
    KeepFixedSizeWindowsNormal();

    auto* client = new QWidget(this);
    setCentralWidget(client);
    c_.canvas = new QWidget(client);
    c_.canvas->setObjectName("ClientArea");
    c_.canvas->setFixedSize(Px(6885), Px(3450));
    c_.canvas->setFont(SystemFont(9.75, true));  // the window's own font
    for (QWidget* surface : {client, c_.canvas}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }

    BuildDisplayRow();
    BuildKeypad();
    BuildMemoryColumn();
    BuildMenus();
    Connect();
    NameControls(c_);
    // Key preview is on from the start: the comment boxes read-only, without an input method.
    ops_.SetKeyPreview(true);

    key_preview_ = std::make_unique<KeyPreview>(
        this, [this] { return ops_.keyPreview(); },
        [this](const TypedKey& key) {
            std::int16_t key_code = key.key_code;
            calc_.Form_KeyDown(key_code, key.shift);
            if (!key.character) return;
            std::int16_t character = *key.character;
            calc_.Form_KeyPress(character);
        },
        [this](const TypedKey& key, QWidget* target) {
            const bool in_box = std::find(c_.Text.begin(), c_.Text.end(), target) != c_.Text.end();
            return calc_.CommandKey(key.key_code, key.shift, in_box);
        });
    qApp->installEventFilter(key_preview_.get());

    calc_.Form_Load();
    // The window opens with "=" as its focused key, where the handlers keep the focus, so its
    // focus mark shows from the start where Enter goes. No handler moves it before the first show.
    c_.Operator[4]->setFocus(Qt::OtherFocusReason);

    // The window opens with its client area at 1170, 1755 twips from the screen's top left.
    const QPoint origin = screen()->geometry().topLeft() + QPoint(Px(1170), Px(1755));
    setGeometry(QRect(origin, size()));
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildDisplayRow() {
    const Placement& readout = Place("Readout");
    c_.Readout = new NumberLabel(Label::Readout, c_.canvas);
    c_.Readout->setObjectName(readout.control);
    c_.Readout->setGeometry(readout.rect());
    c_.Readout->setFont(FontOf(readout));
    QPalette palette = c_.Readout->palette();
    palette.setColor(QPalette::Window, kLightYellow);
    palette.setColor(QPalette::WindowText, Qt::black);
    c_.Readout->setPalette(palette);
    c_.Readout->setAutoFillBackground(true);
    c_.Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    c_.Readout->setLineWidth(1);
    c_.Readout->setText("0.");

    // The copy icon overlaps the display's right end and lies above it.
    c_.Picture1 = new IconLabel("copy", c_.canvas);
    c_.Picture1->setObjectName("Picture1");
    c_.Picture1->setGeometry(Place("Picture1").rect());
    c_.Picture1->raise();
    c_.Image1 = new IconLabel("paste", c_.canvas);
    c_.Image1->setObjectName("Image1");
    c_.Image1->setGeometry(Place("Image1").rect());
}

void MainWindow::BuildMemoryColumn() {
    const Placement& store_place = Place("M");
    const Placement& recall_place = Place("RM");
    const Placement& memory_place = Place("Memory");
    const Placement& comment_place = Place("Text");
    const int recall_numbers[] = {1, 2, 3, 10, 11, 12};

    const auto top_button = [this](const char* control, const char* caption) {
        const Placement& place = Place(control);
        auto* button = new QPushButton(caption, c_.canvas);
        button->setObjectName(place.control);
        button->setGeometry(place.rect());
        button->setFont(FontOf(place));
        return button;
    };
    c_.Value3D = top_button("Value3D", "Value(AC)");
    c_.Comment3D = top_button("Comment3D", "Comment");

    c_.Frame3D1 = new QFrame(c_.canvas);
    c_.Frame3D1->setObjectName("Frame3D1");
    c_.Frame3D1->setGeometry(Place("Frame3D1").rect());
    c_.Frame3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c_.Frame3D1->setLineWidth(2);
    // Behind everything it overlaps: the bottom edges of Value(AC) and Comment, the recall keys'
    // right edges and the comment boxes.
    c_.Frame3D1->lower();

    for (std::size_t i = 0; i < 6; ++i) {
        const int n = static_cast<int>(i) + 1;

        auto* store = new QPushButton(QString("M%1").arg(n), c_.canvas);
        store->setObjectName(QString("M%1").arg(n));
        store->setGeometry(store_place.rect_in_row(n));
        store->setFont(FontOf(store_place));
        c_.M[i] = store;

        auto* recall = new QPushButton("RM", c_.canvas);
        recall->setObjectName(QString("Command3D%1").arg(recall_numbers[i]));
        recall->setGeometry(recall_place.rect_in_row(n));
        recall->setFont(FontOf(recall_place));
        c_.Recall[i] = recall;

        auto* memory = new NumberLabel(MemoryLabel(n), c_.Frame3D1);
        memory->setObjectName(QString("Memory%1").arg(n));
        memory->setGeometry(memory_place.rect_in_row(n));
        memory->setFont(FontOf(memory_place));
        QPalette palette = memory->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
        memory->setPalette(palette);
        memory->setAutoFillBackground(true);
        memory->setFrameStyle(QFrame::Box | QFrame::Plain);
        memory->setLineWidth(1);
        memory->setText("0.");
        c_.Memory[i] = memory;

        auto* comment = new QLineEdit(c_.canvas);
        comment->setObjectName(QString("Text%1").arg(n));
        comment->setGeometry(comment_place.rect_in_row(n));
        comment->setFont(FontOf(comment_place));
        comment->setAcceptDrops(false);  // only the number labels are drop targets
        c_.Text[i] = comment;
    }
    // The comment boxes lie over the frame's right part.
    for (QLineEdit* comment : c_.Text) comment->raise();
    // While comments are edited, Tab goes from one comment box to the next.
    for (std::size_t i = 0; i + 1 < c_.Text.size(); ++i) setTabOrder(c_.Text[i], c_.Text[i + 1]);
}

namespace {

// The widget or menu item of a control.
QObject* ObjectOf(const Controls& c, ControlId id) {
    const auto i = static_cast<std::size_t>(id.index);
    switch (id.control) {
        case Control::Readout: return c.Readout;
        case Control::Picture1: return c.Picture1;
        case Control::Image1: return c.Image1;
        case Control::Number: return c.Number.at(i);
        case Control::Operator: return c.Operator.at(i);
        case Control::Decimal: return c.Decimal;
        case Control::Percent: return c.Percent;
        case Control::Cancel: return c.Cancel;
        case Control::CancelEntry: return c.CancelEntry;
        case Control::Dec: return c.Dec;
        case Control::Hexa: return c.Hexa;
        case Control::M: return c.M.at(i - 1);
        case Control::Command3D: return c.Recall.at(i - 1);
        case Control::Memory: return c.Memory.at(i - 1);
        case Control::Value3D: return c.Value3D;
        case Control::Comment3D: return c.Comment3D;
        case Control::SuperMenu: return c.SuperMenu;
        case Control::MiniSaizeMenu: return c.MiniSaizeMenu;
        case Control::HalfMenu: return c.HalfMenu;
        case Control::CommentMenu: return c.CommentMenu;
        case Control::GeneralSaizeMenu: return c.GeneralSaizeMenu;
        case Control::MenuBar: return c.MenuBar;
        case Control::EndMenu2: return c.EndMenu2;
        case Control::HelpMenu: return c.HelpMenu;
        case Control::VerjonMenu: return c.VerjonMenu;
    }
    return nullptr;
}

// Every key, icon, option button and menu item tells which keyboard key does what a click on it
// does; a menu item gives it to assistive technology as its shortcut too.
void ShowKeyHints(const Controls& c, const WindowOps& window) {
    for (const ControlId& id : AllControls()) {
        QObject* object = ObjectOf(c, id);
        const QString hint = QString::fromStdString(KeyHint(id, window));
        if (qobject_cast<QAbstractButton*>(object) || qobject_cast<IconLabel*>(object)) {
            static_cast<QWidget*>(object)->setToolTip(hint);
        } else if (auto* item = qobject_cast<QAction*>(object)) {
            QStringList keys;
            for (const Key* key : KeysOf(id, window)) keys << QString::fromStdString(KeyName(*key));
            item->setToolTip(hint);
            SetItemKeys(item, keys.join(' '));
        }
    }
}

}  // namespace

void MainWindow::Connect() {
    for (const Wire& wire : Wiring()) {
        for (auto i = FirstIndex(wire.control); i <= LastIndex(wire.control); ++i) {
            const ControlId id{wire.control, i};
            QObject* object = ObjectOf(c_, id);
            const auto run = [this, &wire, i] { RunWire(calc_, wire, i, Label::Readout); };
            QMetaObject::Connection connection;
            if (wire.event == Event::DragDrop) {
                connection =
                    connect(qobject_cast<NumberLabel*>(object), &NumberLabel::dropped, this,
                            [this, &wire, i](Label source) { RunWire(calc_, wire, i, source); });
            } else if (auto* icon = qobject_cast<IconLabel*>(object)) {
                connection = wire.event == Event::Click
                                 ? connect(icon, &IconLabel::clicked, this, run)
                                 : connect(icon, &IconLabel::doubleClicked, this, run);
            } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
                connection = connect(button, &QAbstractButton::clicked, this, run);
            } else if (auto* item = qobject_cast<QAction*>(object)) {
                connection = connect(item, &QAction::triggered, this, run);
            }
            assert(connection && "every wired control has the signal of its event");
        }
    }
    ShowKeyHints(c_, ops_);
    // A drag offers other programs the number as the copy icon gives it.
    for (int i = 0; i <= 6; ++i) {
        const auto which = static_cast<Label>(i);
        c_.label(which)->setOfferedText(
            [this, which] { return QString::fromStdString(calc_.memoryBank().CopiedText(which)); });
    }
    // Selecting an option from the keyboard runs its click handler, as a click does.
    ops_.option_clicked = [this](OptionButton option) {
        RunEvent(calc_, {option == OptionButton::Dec ? Control::Dec : Control::Hexa}, Event::Click);
    };
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, the About window and help with it.
    event->accept();
    QCoreApplication::quit();
}

}  // namespace tabulo::ui
