// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator just did, told to assistive technology: a status bar that takes no room,
// holding notifications that show an announcement as their name. A screen reader speaks a
// notification as it is shown, wherever the focus is, and one inside a status bar without its
// role name. Speak and SpeakNumber (accessibility.h) hand the texts to the window's presenter.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>

class QAccessibleInterface;

namespace tabulo::ui {

class MainWindow;
class NumberLabel;
struct Controls;

// The interface of the status bar or of one of its notifications; none for another widget.
QAccessibleInterface* NewAnnouncementInterface(QWidget* widget);

// One per main window: shows what the handlers said on a notification, after the key that made
// them; nothing while the window is hidden.
class Presenter : public QObject {
public:
    Presenter(MainWindow* window, const Controls& c);

    static Presenter* Of(QWidget* window);

    void Say(const QString& text);
    void Number(const QString& text);
    // Says it and what is waiting now, not once the key's events are done.
    void SayNow(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayClickedBox(const QLineEdit& box);
    void Schedule();
    void Flush();

    MainWindow* window_;
    QPointer<NumberLabel> readout_;
    std::array<QPointer<QWidget>, 2> notices_;
    std::size_t next_ = 0;
    QStringList said_;
    QString number_;
    bool scheduled_ = false;
    bool opened_ = false;
};

}  // namespace tabulo::ui
