// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator just did, told to assistive technology: a status bar that takes no room,
// holding notifications that show an announcement as their name. A screen reader speaks a
// notification as it is shown, wherever the focus is, and one inside a status bar without its
// role name. Speak and SpeakNumber (accessibility.h) hand the texts to the window's presenter.
//
// The pace: what a key did is shown after that key, unless something was shown less than a
// quarter of a second before. Then it waits until the keys have stopped for a quarter of a
// second, and what is shown is the display as it finally stands (with the last few texts the
// handlers said), unless that is what was shown last. The display's text changes reach
// assistive technology at the same pace. A screen reader flooded with events (Orca drops
// notifications once about fifty events wait) so still hears the end of a burst of keys.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <optional>

class QAccessibleInterface;

namespace tabulo::ui {

class MainWindow;
class NumberLabel;
class Controls;

// The interface of the status bar or of one of its notifications; none for another widget.
QAccessibleInterface* NewAnnouncementInterface(QWidget* widget);

// One per main window: shows what the handlers said on a notification, after the key that made
// them; nothing while the window is hidden.
class Presenter : public QObject {
public:
    Presenter(MainWindow* window, const Controls& c);

    static Presenter* Of(QWidget* window);

    // How long the keys stop before what waits is shown.
    static constexpr int kQuietMs = 250;

    void Say(const QString& text);
    // The display's number, as the display shows it; it is said as the copy icon gives it.
    void Number(const QString& readout);
    // The display's text changed from OLD; told with the next announcement.
    void ReadoutChanged(const QString& old_text);
    // Says it and what is waiting now, not once the key's events are done.
    void SayNow(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayClickedBox(const QLineEdit& box);
    void Schedule();
    void Flush();
    void FlushHeld();
    void TellReadout();

    MainWindow* window_;
    QPointer<NumberLabel> readout_;
    std::array<QPointer<QWidget>, 2> notices_;
    std::size_t next_ = 0;
    QStringList said_;
    QString number_;
    QString shown_;                  // the last text shown
    std::optional<QString> untold_;  // the display's text as assistive technology last heard it
    QTimer quiet_;
    bool scheduled_ = false;
    bool opened_ = false;
};

}  // namespace tabulo::ui
