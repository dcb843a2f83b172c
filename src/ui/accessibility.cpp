// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "ui/main_window.h"

namespace tabulo::ui {
namespace {

// The language of every text, as a screen reader picks its voice by it.
const QString kLanguage = QStringLiteral("language:ja-JP;");

// The window shows its canvas only as far as its own size reaches; a control wholly outside is
// not showing, though Qt still counts it as visible.
bool CutOff(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget() != nullptr;
         p = p->parentWidget()) {
        r = r.translated(p->pos()) & p->parentWidget()->rect();
        if (r.isEmpty()) return true;
    }
    return false;
}

void MarkShowing(const QWidget* w, QAccessible::State& state) {
    if (CutOff(w)) {
        state.invisible = true;
        state.offscreen = true;
    }
}

// Where a character of a one-line text aligned in a widget lies, in screen coordinates; a
// screen reader's review reads only the characters it finds inside the window.
QRect TextCharacterRect(const QWidget* w, const QFont& font, const QString& text, int offset,
                        Qt::Alignment align) {
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(font);
    const QRect area = w->contentsRect().adjusted(2, 0, -2, 0);
    const int start =
        align == Qt::AlignRight ? area.right() + 1 - metrics.horizontalAdvance(text) : area.left();
    const QRect r(start + metrics.horizontalAdvance(text.left(offset)), area.top(),
                  metrics.horizontalAdvance(text.at(offset)), area.height());
    return {w->mapToGlobal(r.topLeft()), r.size()};
}

bool InMainWindow(const QWidget* w) { return qobject_cast<const MainWindow*>(w->window()); }

// A number label: its name says which it is, and its text is the number exactly as shown
// ("FF." stays "FF."), read-only, with no actions.
class NumberLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NumberLabelAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return number();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        MarkShowing(widget(), s);
        return s;
    }
    QStringList actionNames() const override { return {}; }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return number().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(number().size()); }
    QRect characterRect(int offset) const override {
        // The label draws its text in a fitted size, and a text too long even for the smallest
        // behind a "…" that takes the place of its left part.
        const auto* label = static_cast<const NumberLabel*>(widget());
        const QString full = number();
        const QString shown = label->shownText();
        const auto hidden = full.size() - shown.size() + (shown == full ? 0 : 1);
        if (offset < hidden) return {};
        const auto at = static_cast<int>(offset - hidden) + (shown == full ? 0 : 1);
        return TextCharacterRect(widget(), label->shownFont(), shown, at, Qt::AlignRight);
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return kLanguage;
    }

private:
    QString number() const { return static_cast<const NumberLabel*>(widget())->text(); }
};

// The keys and the radix options of the main window: Qt's own buttons, plus whether the window's
// size shows them. Pressing runs the click on the next turn of the event loop, so a message box
// that the click opens does not hold up the screen reader's call.
class KeyAccessible : public QAccessibleWidget {
public:
    KeyAccessible(QWidget* key, QAccessible::Role role) : QAccessibleWidget(key, role) {}

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = button()->text().remove('&');
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(b))
            s.defaultButton = push->isDefault();
        MarkShowing(b, s);
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The copy and paste icons: buttons whose press action clicks them.
class IconAccessible : public QAccessibleWidget {
public:
    explicit IconAccessible(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        MarkShowing(widget(), s);
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QMetaObject::invokeMethod(static_cast<IconLabel*>(widget()), &IconLabel::clicked,
                                      Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// A comment box: Qt's line edit counts itself editable even while read-only, and knows nothing
// of the window's size. The text and caret are the box's own; changes go through the box.
class CommentBoxAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit CommentBoxAccessible(QWidget* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly()) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !box()->isReadOnly()) box()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        MarkShowing(widget(), s);
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        return TextCharacterRect(box(), box()->font(), box()->text(), offset, Qt::AlignLeft);
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return kLanguage;
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (box()->isReadOnly()) return;
        QString t = box()->text();
        t.replace(start, end - start, text);
        box()->setText(t);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

// A bare frame of the main window; the one that holds the memory labels is their group.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* frame) : QAccessibleWidget(frame) {}

    QAccessible::Role role() const override {
        return widget()->objectName() == QLatin1String("Frame3D1") ? QAccessible::Grouping
                                                                   : QAccessible::Border;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        MarkShowing(widget(), s);
        return s;
    }
};

// Where announcements are shown to assistive technology: a status bar that takes no room, holding
// notifications that show an announcement as their name. A screen reader speaks a notification
// as it is shown, wherever the focus is, and one inside a status bar without its role name.
class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(QWidget* status)
        : QAccessibleWidget(status, QAccessible::StatusBar) {}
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
    static constexpr const char* kNoticeText = "tabuloNotice";
};

constexpr const char* kStatusName = "Status";
constexpr const char* kNoticeName = "Notice";

// A comment box reached by Tab takes the focus without selecting its text. Selecting it tells
// assistive technology of a selection and a caret in the box before Qt tells of the focus, and a
// screen reader then takes the box as already focused and never says which box it is.
class FocusBeforeSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &focus);
        return true;
    }
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(NumberLabel::staticMetaObject.className())) {
        return new NumberLabelAccessible(widget);
    }
    if (class_name == QLatin1String(IconLabel::staticMetaObject.className())) {
        return new IconAccessible(widget);
    }
    if (!InMainWindow(widget)) return nullptr;
    if (class_name == QLatin1String("QWidget") && widget->objectName() == kStatusName) {
        return new StatusAccessible(widget);
    }
    if (class_name == QLatin1String("QWidget") && widget->objectName() == kNoticeName) {
        return new NoticeAccessible(widget);
    }
    if (class_name == QLatin1String("QPushButton")) {
        return new KeyAccessible(widget, QAccessible::Button);
    }
    if (class_name == QLatin1String("QRadioButton")) {
        return new KeyAccessible(widget, QAccessible::RadioButton);
    }
    if (class_name == QLatin1String("QLineEdit")) return new CommentBoxAccessible(widget);
    if (class_name == QLatin1String("QFrame") &&
        widget->metaObject() == &QFrame::staticMetaObject) {
        return new FrameAccessible(widget);
    }
    return nullptr;
}

void Name(QWidget* w, const QString& name, const QString& description = {}) {
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

// One per main window: shows what the handlers said on the notification, and tells assistive
// technology which controls a new size shows.
class Presenter : public QObject {
public:
    Presenter(MainWindow* window, const Controls& c)
        : QObject(window), window_(window), readout_(c.Readout) {
        setObjectName(kName);
        for (QWidget* w : c.canvas->findChildren<QWidget*>()) cut_off_.insert(w, false);
        // Neither takes room nor focus; both lie at the canvas's corner, under the display.
        status_ = new QWidget(c.canvas);
        status_->setObjectName(kStatusName);
        status_->setGeometry(0, 0, 0, 0);
        status_->setFocusPolicy(Qt::NoFocus);
        for (QPointer<QWidget>& notice : notices_) {
            notice = new QWidget(status_);
            notice->setObjectName(kNoticeName);
            notice->setGeometry(0, 0, 0, 0);
            notice->setFocusPolicy(Qt::NoFocus);
            notice->hide();
        }
        status_->lower();
        window->installEventFilter(this);
    }

    static constexpr const char* kName = "TabuloPresenter";

    void Say(const QString& text) {
        if (!window_->isVisible()) return;
        said_ << text;
        Schedule();
    }
    void Number(const QString& text) {
        if (!window_->isVisible()) return;
        number_ = text;
        Schedule();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowActivate && !opened_) {
            // What the window opens with: the display's number, after the window itself.
            opened_ = true;
            Number(readout_->text());
        }
        if (watched == window_ && event->type() == QEvent::Resize) {
            for (auto it = cut_off_.begin(); it != cut_off_.end(); ++it) {
                const bool cut = CutOff(it.key());
                if (cut == it.value()) continue;
                it.value() = cut;
                QAccessible::State changed;
                changed.invisible = true;
                changed.offscreen = true;
                QAccessibleStateChangeEvent change(it.key(), changed);
                QAccessible::updateAccessibility(&change);
                // AT-SPI learns of "showing" from these, not from the state change.
                QAccessibleEvent shown(it.key(),
                                       cut ? QAccessible::ObjectHide : QAccessible::ObjectShow);
                QAccessible::updateAccessibility(&shown);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Everything one key did goes out as one notification: a second one at once would cut the
    // first short.
    void Schedule() {
        if (scheduled_) return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &Presenter::Flush, Qt::QueuedConnection);
    }
    void Flush() {
        scheduled_ = false;
        QStringList parts = said_;
        if (!number_.isEmpty()) parts << number_;
        said_.clear();
        number_.clear();
        if (parts.isEmpty()) return;
        // Shown afresh for every announcement, the same text again included, by the two
        // notifications in turn: a screen reader still busy with one showing skips it when the
        // same object shows again, but not for another.
        for (QWidget* notice : notices_) {
            if (notice != nullptr) notice->hide();
        }
        next_ = (next_ + 1) % notices_.size();
        QWidget* notice = notices_[next_];
        if (notice == nullptr) return;
        notice->setProperty(NoticeAccessible::kNoticeText, parts.join(' '));
        notice->show();
    }

    MainWindow* window_;
    QPointer<NumberLabel> readout_;
    QPointer<QWidget> status_;
    std::array<QPointer<QWidget>, 2> notices_;
    std::size_t next_ = 0;
    QHash<QWidget*, bool> cut_off_;
    QStringList said_;
    QString number_;
    bool scheduled_ = false;
    bool opened_ = false;
};

Presenter* PresenterOf(QWidget* window) {
    return window ? window->findChild<Presenter*>(Presenter::kName, Qt::FindDirectChildrenOnly)
                  : nullptr;
}

}  // namespace

void JoinAccessibilityBus() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}

void InstallAccessibility() {
    static const bool installed = [] {
        // The accessibility bus reports the application's language from the default locale.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void NameControls(const Controls& c) {
    for (const ControlId& id : WindowControls()) {
        if (OnTheMenuBar(RowOf(id).shape)) continue;
        Name(static_cast<QWidget*>(c.object(id)), QString::fromStdString(AccessibleNameOf(id)),
             QString::fromStdString(DescriptionOf(id)));
    }
    auto* focus = new FocusBeforeSelection(c.canvas);
    for (QLineEdit* box : c.Text) box->installEventFilter(focus);
    if (auto* window = qobject_cast<MainWindow*>(c.canvas->window())) new Presenter(window, c);
}

void Speak(QWidget* window, const QString& text) {
    if (Presenter* p = PresenterOf(window)) p->Say(text);
}

void SpeakNumber(QWidget* window, const QString& text) {
    if (Presenter* p = PresenterOf(window)) p->Number(text);
}

}  // namespace tabulo::ui
