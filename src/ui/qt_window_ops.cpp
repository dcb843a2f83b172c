// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_window_ops.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>

#include "ui/a11y/accessibility.h"
#include "ui/about_window.h"
#include "ui/help_viewer.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/platform/window_states.h"
#include "ui/qt_text.h"
#include "ui/tape_window.h"

namespace tabulo::ui {
namespace {

using namespace Qt::StringLiterals;

std::string S(const QString& text) { return text.toUtf8().toStdString(); }

QMessageBox::Icon MessageIcon(Icon icon) {
    switch (icon) {
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// A decoder for a text format: "text/plain" by its charset (UTF-8 without one), and the X11
// target names that Wayland clients offer as MIME types. Invalid for other formats.
QStringDecoder TextDecoder(const QString& format) {
    if (format == u"UTF8_STRING"_s || format == u"TEXT"_s)
        return QStringDecoder(QStringDecoder::Utf8);
    if (format == u"STRING"_s) return QStringDecoder(QStringDecoder::Latin1);
    const QStringList parts = format.split(u';');
    if (parts.first().trimmed().compare(u"text/plain"_s, Qt::CaseInsensitive) != 0) return {};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString parameter = parts[i].trimmed();
        if (!parameter.startsWith(u"charset="_s, Qt::CaseInsensitive)) continue;
        QString charset = parameter.mid(8).trimmed();
        if (charset.size() >= 2 && charset.startsWith(u'"') && charset.endsWith(u'"')) {
            charset = charset.mid(1, charset.size() - 2);
        }
        return QStringDecoder(charset.toLatin1().constData());
    }
    return QStringDecoder(QStringDecoder::Utf8);
}

QMenu* MenuOf(const Controls& c, TopMenu menu) {
    return c.menu(menu == TopMenu::TopMenuSize ? Control::TopMenuSize : Control::TopMenuHelp);
}

}  // namespace

QtWindowOps::QtWindowOps(MainWindow& window) : window_(window), composition_(&window) {}

QtWindowOps::~QtWindowOps() = default;

const Controls& QtWindowOps::controls() const { return window_.controls(); }

HelpViewer* QtWindowOps::helpViewer() const { return help_; }

AboutWindow* QtWindowOps::aboutWindow() const { return about_; }

TapeWindow* QtWindowOps::tapeWindow() const { return tape_; }

std::string QtWindowOps::LabelText(Label label) const { return S(controls().label(label)->text()); }

void QtWindowOps::SetLabelText(Label label, std::string_view text) {
    controls().label(label)->setNumber(QtText(text));
}

std::string QtWindowOps::KeyCaption(KeyArray keys, std::int16_t index) const {
    return S(controls()
                 .button(keys == KeyArray::Number ? Control::Number : Control::Operator, index)
                 ->text());
}

void QtWindowOps::FocusEquals() { controls().button(EqualsKey())->setFocus(Qt::OtherFocusReason); }

namespace {

// The width a window manager needs to draw a title whole: the text in a bold title font a size
// above the application's, beside the window icon and up to three title-bar buttons.
int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * 2 * metrics.height();
}

}  // namespace

void QtWindowOps::ShowMessage(std::string_view text, Icon icon) {
    QMessageBox box(MessageIcon(icon), window_.windowTitle(), QtText(text), QMessageBox::Ok,
                    &window_);
    box.setWindowModality(Qt::ApplicationModal);
    ShowAgainWhenActivated(&box);
    // The title shows the mode, so a short message must not make the box too narrow for it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

void QtWindowOps::SetCaption(std::string_view caption) { window_.setWindowTitle(QtText(caption)); }

void QtWindowOps::SetOuterHeight(std::int16_t twips) {
    outer_height_ = twips;
    ApplySize();
}

void QtWindowOps::SetOuterWidth(std::int16_t twips) {
    outer_width_ = twips;
    ApplySize();
}

void QtWindowOps::ApplySize() {
    // The model's outer size counts 85 twips of frame across, and down a 310-twip title bar plus
    // a 310-twip menu bar while it is shown; the real bar's own height takes the latter's place.
    const bool menu_shown = MenuVisible(TopMenu::TopMenuSize);
    const int width = Px(outer_width_ - 85);
    int height = Px(outer_height_ - 310 - (menu_shown ? 310 : 0));
    if (menu_shown) height += window_.menuBar()->sizeHint().height();
    SetFixedWindowSize(&window_, std::max(width, 1), std::max(height, 1));
}

bool QtWindowOps::MenuVisible(TopMenu menu) const {
    return MenuOf(controls(), menu)->menuAction()->isVisible();
}

void QtWindowOps::SetMenuVisible(TopMenu menu, bool visible) {
    MenuOf(controls(), menu)->menuAction()->setVisible(visible);
    const bool any = MenuVisible(TopMenu::TopMenuSize) || MenuVisible(TopMenu::TopMenuHelp);
    window_.menuBar()->setVisible(any);
}

void QtWindowOps::SetChecked(SizeItem item, bool checked) {
    controls().item(SizeItemControl(item).control)->setChecked(checked);
}

void QtWindowOps::SetKeyPreview(bool on) {
    const std::vector<QLineEdit*> boxes = controls().boxes();
    if (on && !key_preview_) {
        composition_.EndEditing(boxes);
    } else if (!on) {
        composition_.StartEditing();
    }
    key_preview_ = on;
    // While the calculator has the keys the boxes are read-only, to assistive technology too,
    // and take no input from an input method either (key preview answers the input method's
    // query so); the input method learns it at once, even for a box that has the focus.
    for (QLineEdit* box : boxes) {
        box->setReadOnly(on);
        box->setAttribute(Qt::WA_InputMethodEnabled, !on);
    }
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void QtWindowOps::SetCommentText(int box, std::string_view text) {
    controls().box(box)->setText(QtText(text));
}

void QtWindowOps::SetCommentColour(int box, BoxColour colour) {
    QLineEdit* edit = controls().box(box);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour == BoxColour::LightYellow
                                         ? kLightYellow
                                         : QApplication::palette().color(QPalette::Base));
    edit->setPalette(palette);
}

void QtWindowOps::SetReadoutDragMode(DragMode mode) {
    controls().label(Label::Readout)->setDragMode(mode);
}

void QtWindowOps::SelectOption(OptionButton option) {
    controls().option(option == OptionButton::Dec ? Control::Dec : Control::Hexa)->setChecked(true);
    if (option_clicked) option_clicked(option);
}

std::string QtWindowOps::ClipboardText() {
    // Asking for the formats first costs one round trip to the clipboard's owner; an owner that
    // never answers then costs one timeout, not one for every text format Qt would try.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) return {};
    const QStringList formats = data->formats();
    // Then one request, for the best text format offered: each request to an owner that never
    // answers costs a timeout too. On X11 Qt lists UTF8_STRING, STRING and TEXT as "text/plain"
    // and hands that text over in UTF-8.
    QString chosen;
    for (const QString& preferred : {u"text/plain;charset=utf-8"_s, u"text/plain"_s}) {
        if (formats.contains(preferred)) {
            chosen = preferred;
            break;
        }
    }
    for (qsizetype i = 0; chosen.isEmpty() && i < formats.size(); ++i) {
        if (TextDecoder(formats[i]).isValid()) chosen = formats[i];
    }
    if (chosen.isEmpty()) return {};
    QStringDecoder decoder = TextDecoder(chosen);
    return S(decoder.decode(data->data(chosen)));
}

void QtWindowOps::SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(QtText(text));
}

std::string QtWindowOps::ExecutableFolder() const {
    return S(QCoreApplication::applicationDirPath());
}

void QtWindowOps::ShowHelp(std::int16_t command, std::string_view help_file) {
    // The contents is the one command the calculator gives; the viewer knows no other.
    Q_ASSERT(command == HelpContents);
    if (command != HelpContents) return;
    if (help_ == nullptr) help_ = new HelpViewer(&window_);
    help_->OpenContents(QtText(help_file));
}

void QtWindowOps::ShowAbout() {
    if (about_ != nullptr) {
        about_->show();  // shown again where it was; nothing changes while it is shown
        return;
    }
    about_ = new AboutWindow(&window_);
    // Centred on the whole screen by its outer size; the frame is the main window's kind.
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    const QSize outer = about_->size() + frame;
    const QRect screen = window_.screen()->geometry();
    about_->move(screen.left() + screen.width() / 2 - outer.width() / 2,
                 screen.top() + screen.height() / 2 - outer.height() / 2);
    about_->show();
}

void QtWindowOps::EndProgram() { QCoreApplication::quit(); }

void QtWindowOps::Announce(std::string_view text) { Speak(&window_, QtText(text)); }

void QtWindowOps::AnnounceNumber(std::string_view readout) {
    SpeakNumber(&window_, QtText(readout));
}

void QtWindowOps::ShowTape(bool activate) {
    if (tape_ == nullptr) {
        // Made at its first opening, so that start-up does not pay for it.
        Calculator& calc = window_.calculator();
        tape_ = new TapeWindow(&window_, calc.tape());
        calc.SetTapeObserver(tape_->model());
        tape_->paste_number = [&calc](const QString& number) { calc.PasteNumber(S(number)); };
        tape_->clear_tape = [&calc] { calc.ClearTape(); };
    }
    const bool was_open = tape_->isVisible();
    tape_->Open(activate);
    if (!was_open) Announce(text::tape::Opened);
}

void QtWindowOps::ToggleTape() {
    if (tape_ != nullptr && tape_->isVisible()) {
        tape_->hide();
        return;
    }
    ShowTape(false);
}

void QtWindowOps::ShowNumberMenu(Label label) { window_.ShowNumberMenu(label); }

}  // namespace tabulo::ui
