// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_window.h"

#include <QLabel>

#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/platform/window_states.h"

namespace tabulo::ui {

AboutWindow::AboutWindow(QWidget* main_window)
    : QDialog(main_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName("frmAbouts");
    setWindowTitle("Tabulo Version");
    setAttribute(Qt::WA_DeleteOnClose);
    SetFixedWindowSize(this, Px(5505), Px(2760));

    auto* panel = new QWidget(this);
    panel->setObjectName("pnlAbouts");
    panel->setGeometry(TwipRect(0, 0, 765, 645));
    auto* icon = new QLabel(panel);
    icon->setObjectName("imgAppIcon");
    icon->setGeometry(TwipRect(120, 0, 480, 480));
    icon->setPixmap(AppIcon().pixmap(32, 32));

    const QFont font = ProportionalGothic(12);
    struct Line {
        const char* name;
        const char* text;
        int top;
        int width;
    };
    const Line lines[] = {
        {"Label1", "Tabulo for Win95", 240, 3615},
        {"Label2", "Version 2.0", 840, 2055},
        {"Label3", "© 2026 The Tabulo developers", 1440, 3615},
    };
    for (const Line& line : lines) {
        auto* label = new QLabel(QString::fromUtf8(line.text), this);
        label->setObjectName(line.name);
        label->setGeometry(TwipRect(1200, line.top, line.width, 375));
        label->setFont(font);
    }

    command1_ = new QPushButton("OK", this);
    command1_->setObjectName("Command1");
    command1_->setGeometry(TwipRect(2160, 2040, 1335, 495));
    // The light grey face is fixed, so its caption is too: a dark palette's light text would
    // not read on it.
    QPalette palette = command1_->palette();
    palette.setColor(QPalette::Button, kLightGrey);
    palette.setColor(QPalette::ButtonText, Qt::black);
    command1_->setPalette(palette);
    // Enter presses OK wherever the focus is in the window.
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &QWidget::hide);
}

// QDialog's own reject() goes through done(), which deletes a dialog that has WA_DeleteOnClose; a
// plain hide keeps it for the next show.
void AboutWindow::reject() { hide(); }

void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown from the main window's menu, it takes the keyboard at once, so Enter and Esc reach it.
    raise();
    activateWindow();
    command1_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace tabulo::ui
