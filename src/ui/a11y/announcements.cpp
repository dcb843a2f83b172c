// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/a11y/announcements.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <utility>

#include "convert/number_text.h"
#include "engine/texts.h"
#include "ui/a11y/accessibility.h"
#include "ui/a11y/accessible_controls.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace tabulo::ui {
namespace {

constexpr const char* kPresenterName = "TabuloPresenter";
constexpr const char* kStatusName = "Status";
constexpr const char* kNoticeName = "Notice";
constexpr const char* kNoticeText = "tabuloNotice";
constexpr const char* kReadoutName = "Readout";

// The status bar holds the announcements, and reads, when asked for it, as the display's number
// as the copy icon gives it: a screen reader's read-status-bar command says the number at any
// time.
class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(QWidget* status)
        : QAccessibleWidget(status, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* readout = widget()->window()->findChild<const QLabel*>(kReadoutName);
        if (readout == nullptr) return {};
        return QString::fromStdString(CopiedNumber(readout->text().toStdString()));
    }
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->property(kNoticeText).toString();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {}; }
};

}  // namespace

QAccessibleInterface* NewAnnouncementInterface(QWidget* widget) {
    if (widget->objectName() == kStatusName) return new StatusAccessible(widget);
    if (widget->objectName() == kNoticeName) return new NoticeAccessible(widget);
    return nullptr;
}

Presenter::Presenter(MainWindow* window, const Controls& c)
    : QObject(window), window_(window), readout_(c.label(Label::Readout)) {
    setObjectName(kPresenterName);
    // Neither takes room nor focus; both lie at the canvas's corner, under the display.
    auto* status = new QWidget(c.canvas);
    status->setObjectName(kStatusName);
    status->setGeometry(0, 0, 0, 0);
    status->setFocusPolicy(Qt::NoFocus);
    for (QPointer<QWidget>& notice : notices_) {
        notice = new QWidget(status);
        notice->setObjectName(kNoticeName);
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->hide();
    }
    status->lower();
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &Presenter::FlushHeld);
    window->installEventFilter(this);
    for (QLineEdit* box : c.boxes()) box->installEventFilter(this);
    // What a new size shows or cuts off is told as the window takes it.
    WatchCutOff(window, c.canvas);
}

Presenter* Presenter::Of(QWidget* window) {
    return window ? window->findChild<Presenter*>(kPresenterName, Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void Presenter::Say(const QString& text) {
    if (!window_->isVisible()) return;
    // A burst keeps only its last few texts, each once in a row.
    if (said_.isEmpty() || said_.back() != text) said_ << text;
    constexpr qsizetype kMostHeld = 3;
    if (said_.size() > kMostHeld) said_.remove(0, said_.size() - kMostHeld);
    Schedule();
}

void Presenter::Number(const QString& readout) {
    if (!window_->isVisible()) return;
    number_ = QString::fromStdString(CopiedNumber(readout.toStdString()));
    Schedule();
}

void Presenter::ReadoutChanged(const QString& old_text) {
    if (!untold_) untold_ = old_text;
    if (!window_->isVisible()) TellReadout();
}

void Presenter::TellReadout() {
    if (!untold_ || readout_ == nullptr) return;
    const QString old_text = *std::exchange(untold_, std::nullopt);
    if (old_text == readout_->text()) return;
    QAccessibleTextUpdateEvent event(readout_, 0, old_text, readout_->text());
    QAccessible::updateAccessibility(&event);
}

void Presenter::SayClickedBox(const QLineEdit& box) {
    // A screen reader says little of a focus that a click moves (Orca: "blank" for an empty box,
    // then nothing); the click says which box it is, what it holds and, while the calculator has
    // the keys, that it is read-only.
    QString said = box.accessibleName();
    said += u' ';
    said += box.text().isEmpty() ? QtText(text::EmptyBox) : box.text();
    if (box.isReadOnly()) {
        said += u' ';
        said += QtText(text::ReadOnlyBox);
    }
    Say(said);
}

void Presenter::SayNow(const QString& text) {
    if (!window_->isVisible()) return;
    said_ << text;
    Flush();
}

bool Presenter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) SayClickedBox(*box);
        return QObject::eventFilter(watched, event);
    }
    if (watched == window_ && event->type() == QEvent::WindowActivate && !opened_) {
        // What the window opens with: the display's number, after the window itself.
        opened_ = true;
        Number(readout_->text());
    }
    return QObject::eventFilter(watched, event);
}

// Everything one key did goes out as one notification: a second one at once would cut the first
// short. Within a quarter of a second of the last one, it waits for the keys to stop.
void Presenter::Schedule() {
    if (quiet_.isActive()) {
        quiet_.start();
        return;
    }
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &Presenter::Flush, Qt::QueuedConnection);
}

void Presenter::FlushHeld() {
    if (said_.isEmpty() && number_ == shown_) {
        number_.clear();  // what the burst ended on was said last
        TellReadout();
        return;
    }
    Flush();
}

void Presenter::Flush() {
    scheduled_ = false;
    TellReadout();
    QStringList parts = said_;
    if (!number_.isEmpty()) parts << number_;
    said_.clear();
    number_.clear();
    if (parts.isEmpty()) return;
    quiet_.start();
    shown_ = parts.join(' ');
    // Shown afresh for every announcement, the same text again included, by the two
    // notifications in turn: a screen reader still busy with one showing skips it when the same
    // object shows again, but not for another.
    for (QWidget* notice : notices_) {
        if (notice != nullptr) notice->hide();
    }
    next_ = (next_ + 1) % notices_.size();
    QWidget* notice = notices_[next_];
    if (notice == nullptr) return;
    notice->setProperty(kNoticeText, SpokenText(shown_));
    notice->show();
}

void Speak(QWidget* window, const QString& text) {
    if (Presenter* p = Presenter::Of(window)) p->Say(text);
}

void SpeakNumber(QWidget* window, const QString& text) {
    if (Presenter* p = Presenter::Of(window)) p->Number(text);
}

void SpeakNow(QWidget* window, const QString& text) {
    if (Presenter* p = Presenter::Of(window)) p->SayNow(text);
}

void ReadoutChanged(QWidget* readout, const QString& old_text) {
    if (Presenter* p = Presenter::Of(readout->window())) {
        p->ReadoutChanged(old_text);
    } else {
        QAccessibleTextUpdateEvent event(readout, 0, old_text,
                                         static_cast<QLabel*>(readout)->text());
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace tabulo::ui
