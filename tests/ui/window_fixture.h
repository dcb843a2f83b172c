// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt Test cases of the real main window share: a fresh window for each case, and a
// closer that answers the message boxes the window shows.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "support/fake_window.h"
#include "ui/main_window.h"

namespace tabulo::ui {

// Closes every message box as it opens, as a user pressing OK would, and notes what it showed.
class MessageCloser : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int width;
    };

    MessageCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->width()});
                box->accept();
            }
        });
        timer_.start(5);
    }

    // Each box as "title|text|icon", the icon as Qt numbers it.
    QStringList summaries() const {
        QStringList out;
        for (const Box& box : boxes) {
            out << box.title + "|" + box.text + "|" + QString::number(int(box.icon));
        }
        return out;
    }

    // The boxes as the fake window records its messages.
    std::vector<Message> messages() const {
        std::vector<Message> out;
        for (const Box& box : boxes) {
            const Icon icon = box.icon == QMessageBox::Question  ? Icon::Question
                              : box.icon == QMessageBox::Warning ? Icon::Exclamation
                                                                 : Icon::Information;
            out.push_back({box.title.toStdString(), box.text.toStdString(), icon});
        }
        return out;
    }

    std::vector<Box> boxes;

private:
    QTimer timer_;
};

// The main window a test case works on; a test class derives from QObject and this.
class WindowFixture {
protected:
    // Makes a fresh window and shows it; false if it never came on the screen.
    bool openWindow() {
        w = std::make_unique<MainWindow>();
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }
    const Controls& c() { return w->controls(); }
    QString readout() { return c().label(Label::Readout)->text(); }
    // The "=" key, which has the focus while the calculator has the keys.
    QPushButton* equals() { return c().button(EqualsKey()); }

    std::unique_ptr<MainWindow> w;
};

}  // namespace tabulo::ui
