// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <cassert>

#include "shell/controls.h"
#include "ui/a11y/accessibility.h"
#include "ui/a11y/menu_accessible.h"
#include "ui/key_preview.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/platform/window_states.h"
#include "ui/tape_window.h"

namespace tabulo::ui {

MainWindow::MainWindow() : ops_(*this), calc_(ops_) {
    // Before any control exists: assistive technology may ask for a control's interface as soon
    // as it is made, and keeps the first one it gets.
    InstallAccessibility();
    setObjectName("Calculator");
    // A single border: title, system menu and the three buttons, of which the fixed size
    // (SetFixedWindowSize, from the start-up's size) takes the maximize button away.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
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

    BuildControls();
    BuildMenus();
    Connect();
    NameControls(c_);
    // Key preview is on from the start: the comment boxes read-only, without an input method.
    ops_.SetKeyPreview(true);

    key_preview_ = std::make_unique<KeyPreview>(
        this, ops_,
        [this](const TypedKey& key) {
            std::int16_t key_code = key.key_code;
            calc_.Form_KeyDown(key_code, key.shift);
            if (!key.character) return;
            std::int16_t character = *key.character;
            calc_.Form_KeyPress(character);
        },
        [this](const TypedKey& key, QWidget* target) {
            return calc_.CommandKey(key.key_code, key.shift, c_.isBox(target));
        });
    qApp->installEventFilter(key_preview_.get());

    calc_.Form_Load();
    // The window opens with "=" as its focused key, where the handlers keep the focus, so its
    // focus mark shows from the start where Enter goes. No handler moves it before the first show.
    c_.button(EqualsKey())->setFocus(Qt::OtherFocusReason);

    // The window opens with its client area at 1170, 1755 twips from the screen's top left.
    const QPoint origin = screen()->geometry().topLeft() + QPoint(Px(1170), Px(1755));
    setGeometry(QRect(origin, size()));
}

MainWindow::~MainWindow() {
    // The tape window shows the calculator's tape, and goes before it.
    calc_.SetTapeObserver(nullptr);
    delete ops_.tapeWindow();
}

namespace {

// Every key, icon, option button and menu item tells which keyboard key does what a click on it
// does; a menu item gives it to assistive technology as its shortcut too.
void ShowKeyHints(const Controls& c, const WindowOps& window) {
    for (const ControlId& id : AllControls()) {
        QObject* object = c.object(id);
        const QString hint = QString::fromStdString(KeyHint(id, window));
        if (TipsItsKeys(RowOf(id).shape)) {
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
            QObject* object = c_.object(id);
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
    // Each number label's menu, and the numbers dragged from the tape onto it.
    for (int i = 0; i <= 6; ++i) {
        const auto which = static_cast<Label>(i);
        NumberLabel* label = c_.label(which);
        connect(label, &NumberLabel::menuRequested, this,
                [this, which](const QPoint& at) { ShowNumberMenu(which, at); });
        connect(label, &NumberLabel::numberDropped, this, [this, which](const QString& number) {
            calc_.Number_DragDrop(which, number.toStdString());
        });
    }
    c_.label(Label::Readout)->setToolTip(QString::fromStdString(ReadoutHint()));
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
