// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on the offscreen platform: message boxes, the About window, the help viewer,
// the key hints, and the wiring of every control to its handler.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include "shell/controls.h"
#include "support/probes.h"
#include "support/session.h"
#include "ui/about_window.h"
#include "ui/help_viewer.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/platform/usable_area.h"
#include "ui/platform/window_states.h"
#include "window_fixture.h"

using namespace tabulo;
using namespace tabulo::ui;

namespace {

// Notes whether the program was asked to end.
class QuitWatcher : public QObject {
public:
    // A filter on the application object sees the events of every object in its thread, so
    // eventFilter has to check the receiver as well as the event type. The destructor takes the
    // filter off again before the watcher's memory goes.
    QuitWatcher() { qApp->installEventFilter(this); }
    ~QuitWatcher() override { qApp->removeEventFilter(this); }
    bool quit = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) quit = true;
        // False lets the event go on to its receiver, so watching does not change how the program
        // ends.
        return false;
    }
};

// The range holds the hiragana and the full-width katakana. Kanji and half-width katakana fall
// outside it: "キーボード" passes, while "目次" or "ｺ" alone does not.
bool HasKana(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) return true;
    }
    return false;
}

// A help document with three topics far enough apart that each has its own scroll position.
QString WriteHelp(const QTemporaryDir& dir) {
    // The same 60 paragraphs follow the contents, the first topic and the second. The last run
    // matters as much as the others: without text below it, the view could not scroll far enough
    // to bring topic "two" to its top.
    QString filler;
    for (int i = 0; i < 60; ++i) filler += "<p>説明の行です。</p>";
    const QString html =
        "<html><head><title>テストのヘルプ</title></head><body>"
        "<a name=\"contents\"></a><h1>目次</h1>"
        "<p><a href=\"#one\">一</a> <a href=\"#two\">二</a></p>" +
        filler + "<a name=\"one\"></a><h2>一</h2>" + filler + "<a name=\"two\"></a><h2>二</h2>" +
        filler + "</body></html>";
    const QString path = dir.filePath("TBL.HLP");
    QFile file(path);
    // An empty path tells the caller that the document could not be written. On success the file
    // is flushed and closed when the local QFile goes out of scope, before the caller opens it.
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(html.toUtf8());
    return path;
}

// The controls whose hints are shown: every key, icon and option button.
bool ShowsAHint(Control control) {
    // Asked with the control's first index, so all members of a control array share one answer.
    return TipsItsKeys(RowOf({control, FirstIndex(control)}).shape);
}

}  // namespace

// addColumn<Icon> and QFETCH carry the value through QVariant, which needs the type declared to
// the meta-type system, outside any namespace.
Q_DECLARE_METATYPE(tabulo::Icon)

class DialogsTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // What the real window and its calculator hold, in the fake window's terms.
    Outcome RealOutcome(const MessageCloser& closer, bool ended) {
        // The state is gathered from the widgets where the user would see it and from the
        // calculator where it is held, so a value that changed in one place but not in the other
        // shows up as a difference from the expected outcome.
        Outcome o;
        for (int i = 0; i <= 6; ++i) {
            o.labels[static_cast<std::size_t>(i)] =
                c().label(static_cast<Label>(i))->text().toStdString();
        }
        o.caption = w->windowTitle().toStdString();
        o.engine = w->calculator().state();
        o.comment_state = w->calculator().memoryBank().CommentState();
        for (std::size_t i = 0; i < 6; ++i) {
            // The boxes are numbered from 1 and the arrays from 0: comment_texts[0] comes from
            // box(1), comment_texts[5] from box(6).
            o.comment_texts[i] = c().box(i + 1)->text().toStdString();
            // There are two answers here: a base colour other than kLightYellow counts as
            // BoxColour::Window, whatever it is.
            o.comment_colours[i] = c().box(i + 1)->palette().color(QPalette::Base) == kLightYellow
                                       ? BoxColour::LightYellow
                                       : BoxColour::Window;
        }
        o.key_preview = w->ops().keyPreview();
        o.outer_width = w->ops().outerWidth();
        o.outer_height = w->ops().OuterHeight();
        o.menu_visible = {w->ops().MenuVisible(TopMenu::TopMenuSize),
                          w->ops().MenuVisible(TopMenu::TopMenuHelp)};
        // The order gives o.checked its meaning, index 0 being SuperMenu and index 4
        // GeneralSaizeMenu. It must match the order used for the expected outcome, or the
        // comparison would set one size's tick against another's.
        const QAction* sizes[] = {c().item(Control::SuperMenu), c().item(Control::MiniSaizeMenu),
                                  c().item(Control::HalfMenu), c().item(Control::CommentMenu),
                                  c().item(Control::GeneralSaizeMenu)};
        for (std::size_t i = 0; i < 5; ++i) o.checked[i] = sizes[i]->isChecked();
        o.readout_drag = c().label(Label::Readout)->dragMode();
        o.clipboard = QGuiApplication::clipboard()->text().toStdString();
        o.messages = closer.messages();
        // The window pointer is tested first, so a window that does not exist yet counts as not
        // shown. The help viewer is read the same way.
        o.about_shown = w->ops().aboutWindow() && w->ops().aboutWindow()->isVisible();
        o.help_shown = w->ops().helpViewer() && w->ops().helpViewer()->isVisible();
        o.ended = ended;
        return o;
    }

    // The user's own gesture on the control found by its name, not through Controls.
    void Perform(const EventCase& event, Label source) {
        // The event decides the gesture before the widget's type does: a drop or a double click on
        // a button must not end up as a plain click. Menu items come first because a QAction is no
        // widget and cannot take mouse events. A failed check here returns from this method alone;
        // the caller goes on, with the row already marked as failed.
        const QString name = QString::fromStdString(ControlName(event.control));
        QObject* target = w->findChild<QObject*>(name);
        QVERIFY2(target != nullptr, qPrintable(name));
        if (auto* item = qobject_cast<QAction*>(target)) {
            // A menu item can do nothing but be triggered, so another event paired with one is a
            // mistake in the event table and fails the row.
            QCOMPARE(event.event, Event::Click);
            item->trigger();
        } else if (event.event == Event::DragDrop) {
            auto* label = qobject_cast<NumberLabel*>(target);
            QVERIFY2(label != nullptr, qPrintable(name));
            // The label's drop from SOURCE, as it reports one: Qt names a drag's source only in a
            // real drag, which the display tests make.
            emit label->dropped(source);
        } else if (event.event == Event::DblClick) {
            auto* widget = qobject_cast<QWidget*>(target);
            const QPointF at(10, 10);
            // The double click is sent as one bare event. QTest::mouseDClick would add presses and
            // releases, which could run a click handler too and blur which handler answered.
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &dbl);
        } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::mouseClick(qobject_cast<QWidget*>(target), Qt::LeftButton, {}, QPoint(10, 10));
        }
    }

private slots:
    void init() {
        // init() runs before every data row. The clipboard belongs to the whole process, so text
        // copied in one row would otherwise reach the next one.
        QGuiApplication::clipboard()->clear();
        QVERIFY(openWindow());
        w->activateWindow();
        // Activation arrives through the event loop, hence the wait. Tests that type keys or read
        // the focus widget depend on it.
        QTRY_VERIFY(w->isActiveWindow());
    }
    // Called after each row, failed ones included, so the next init() builds its window from
    // nothing and no state is carried over.
    void cleanup() { w.reset(); }

    void messageBoxIsWideEnoughForItsTitle_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Icon>("icon");
        QTest::newRow("decimal title, one-character text") << "Tabulo[D]"
                                                           << "1" << Icon::Information;
        QTest::newRow("hexadecimal title, overflow") << "Tabulo[H]"
                                                     << "オーバーフロー" << Icon::Exclamation;
        QTest::newRow("decimal title, paste refused") << "Tabulo[D]"
                                                      << "数字異常です。" << Icon::Question;
        // With no text to widen the box, the title alone has to set its width.
        QTest::newRow("hexadecimal title, empty text") << "Tabulo[H]"
                                                       << "" << Icon::Question;
    }
    void messageBoxIsWideEnoughForItsTitle() {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(Icon, icon);
        w->ops().SetCaption(caption.toStdString());
        // The closer must exist before ShowMessage is called, since an open message box would hold
        // the test until something closes it. It also records each box's title and width for the
        // checks below.
        MessageCloser closer;
        w->ops().ShowMessage(text.toStdString(), icon);
        QCOMPARE(closer.boxes.size(), std::size_t(1));
        QCOMPARE(closer.boxes[0].title, caption);
        // A window manager's title: a bold face a size above the text's, beside the window
        // icon and three buttons about twice its line high.
        QFont title_font = QApplication::font();
        title_font.setPointSizeF(title_font.pointSizeF() * 1.25);
        title_font.setBold(true);
        const QFontMetrics metrics(title_font);
        const int needed = metrics.horizontalAdvance(caption) + 4 * 2 * metrics.height();
        QVERIFY2(closer.boxes[0].width >= needed,
                 qPrintable(QString("%1 < %2").arg(closer.boxes[0].width).arg(needed)));
        QVERIFY(closer.boxes[0].width <= w->screen()->availableGeometry().width());
    }

    void aboutWindowTakesTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutWindowTakesTheKeyboard() {
        QFETCH(int, key);
        // The entry is there to be lost: Esc is also a key of the calculator's CancelEntry, so a
        // key that slipped through to the main window could change the readout from "12.".
        Type(w->calculator(), "12");
        c().item(Control::VerjonMenu)->trigger();
        // A QPointer turns null when its object is deleted, which is what lets the check further
        // down tell a hidden window from a discarded one.
        QPointer<AboutWindow> about = w->ops().aboutWindow();
        QVERIFY(about);
        QTRY_VERIFY(about->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), about->okButton());
        QVERIFY(!about->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(about.data());
        QVERIFY(a11y != nullptr);
        QCOMPARE(a11y->role(), QAccessible::Dialog);
        QCOMPARE(a11y->text(QAccessible::Name), QString("Tabulo Version"));

        // Kept before the window is hidden, to compare with the position at which it is shown
        // again.
        const QPoint where = about->pos();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!about->isVisible());
        // A deletion asked for with deleteLater() waits for the event loop. Running the pending
        // ones now makes a discarded window vanish here; without this step the pointer would still
        // be set and the next check would prove nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(about, "hidden, not discarded");
        QCOMPARE(w->ops().aboutWindow(), about.data());
        QCOMPARE(c().label(Label::Readout)->text(),
                 QString("12."));  // the key never reached the calculator

        // Shown again where it was, it takes the keyboard again.
        w->activateWindow();
        // The main window must really be active again first, or the later wait for the About
        // window could succeed on its earlier activation.
        QTRY_VERIFY(w->isActiveWindow());
        c().item(Control::VerjonMenu)->trigger();
        QTRY_VERIFY(about->isActiveWindow());
        QCOMPARE(about->pos(), where);
        QCOMPARE(QApplication::focusWidget(), about->okButton());
    }

    void helpViewerGoesBackAndForward_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("opens at the contents") << QStringList{} << "contents" << false << false;
        QTest::newRow("a link leads to its topic") << QStringList{"#one"} << "one" << true << false;
        QTest::newRow("Alt+Left goes back")
            << QStringList{"#one", "Alt+Left"} << "contents" << false << true;
        QTest::newRow("Alt+Right goes forward again")
            << QStringList{"#one", "Alt+Left", "Alt+Right"} << "one" << true << false;
        // The history is contents, one, two; one step back stands at "one" with a topic on either
        // side, so both buttons are enabled.
        QTest::newRow("the back button goes back")
            << QStringList{"#one", "#two", "back"} << "one" << true << true;
        QTest::newRow("the forward button goes forward")
            << QStringList{"#one", "#two", "Alt+Left", "Alt+Left", "forward"} << "one" << true
            << true;
        // Going back from "one" leaves it ahead of the contents. Following "#two" from there
        // replaces it, so Alt+Right finds nothing ahead and the view stays at "two".
        QTest::newRow("a link forgets the topics gone back from")
            << QStringList{"#one", "Alt+Left", "#two", "Alt+Right"} << "two" << true << false;
        QTest::newRow("back from the first topic stays")
            << QStringList{"Alt+Left", "back"} << "contents" << false << false;
        // The web address ends in the name of a real topic, so a viewer that looked at the
        // fragment alone would move to "two". The topic and the history must both stay as "#one"
        // left them.
        QTest::newRow("a link that leaves the document is not followed")
            << QStringList{"#one", "https://example.org/#two", "file:///etc/passwd"} << "one"
            << true << false;
        // Reopening adds a step instead of clearing the history: contents, two, contents. One step
        // back gives "two", with the contents on both sides.
        QTest::newRow("reopening goes to the contents, and back returns")
            << QStringList{"#two", "reopen", "Alt+Left"} << "two" << true << true;
    }
    void helpViewerGoesBackAndForward() {
        QFETCH(QStringList, steps);
        QFETCH(QString, topic);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        QTemporaryDir dir;
        const QString path = WriteHelp(dir);
        QVERIFY(!path.isEmpty());
        w->ops().ShowHelp(HelpContents, path.toStdString());
        HelpViewer* viewer = w->ops().helpViewer();
        QVERIFY(viewer != nullptr);
        QTRY_VERIFY(viewer->isActiveWindow());
        QCOMPARE(viewer->windowTitle(), QString("テストのヘルプ"));
        for (const QString& step : steps) {
            if (step == "Alt+Left" || step == "Alt+Right") {
                const auto key = step == "Alt+Left" ? Qt::Key_Left : Qt::Key_Right;
                QTest::keyClick(viewer->browser(), key, Qt::AltModifier);
            } else if (step == "back") {
                QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
            } else if (step == "forward") {
                QTest::mouseClick(viewer->forwardButton(), Qt::LeftButton);
            } else if (step == "reopen") {
                viewer->OpenContents(path);
            } else {
                // The signal is emitted directly, so a step can name a link that is scrolled out
                // of view or that the document does not contain.
                emit viewer->browser()->anchorClicked(QUrl(step));
            }
        }
        QCOMPARE(viewer->topic(), topic);
        QCOMPARE(viewer->backButton()->isEnabled(), back);
        QCOMPARE(viewer->forwardButton()->isEnabled(), forward);
        // The view stands at that topic.
        const int shown = viewer->browser()->verticalScrollBar()->value();
        // Scrolling to the topic's anchor must leave the bar where it was. This tells a view that
        // moved from one where just the topic's name changed, because the filler gives each topic
        // its own position.
        viewer->browser()->scrollToAnchor(topic);
        QCOMPARE(viewer->browser()->verticalScrollBar()->value(), shown);
        QVERIFY(viewer->isVisible());
    }

    void helpViewerClosesWithEsc() {
        QTemporaryDir dir;
        const QString path = WriteHelp(dir);
        w->ops().ShowHelp(HelpContents, path.toStdString());
        HelpViewer* viewer = w->ops().helpViewer();
        QTRY_VERIFY(viewer->isActiveWindow());
        QTest::keyClick(viewer->browser(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        w->ops().ShowHelp(HelpContents, path.toStdString());
        // Closing hides the viewer and keeps it: the second ShowHelp must bring back the same
        // object, again at the contents.
        QCOMPARE(w->ops().helpViewer(), viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->topic(), QString("contents"));
    }

    // Run also at 200 % on a 1280 x 1024 screen, where the viewer's first size is too tall.
    void helpViewerFitsTheScreen() {
        QTemporaryDir dir;
        w->ops().ShowHelp(HelpContents, WriteHelp(dir).toStdString());
        HelpViewer* viewer = w->ops().helpViewer();
        QTRY_VERIFY(viewer->isVisible());
        const QRect area = viewer->screen()->availableGeometry();
        // The frame's geometry is used, so the title bar and borders must fit as well. The check
        // is repeated until it holds or times out, as the final size and position may come after
        // the window is first visible.
        QTRY_VERIFY2(area.contains(viewer->frameGeometry()),
                     qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                    .arg(viewer->frameGeometry().x())
                                    .arg(viewer->frameGeometry().y())
                                    .arg(viewer->frameGeometry().width())
                                    .arg(viewer->frameGeometry().height())
                                    .arg(area.width())
                                    .arg(area.height())));
    }

    // The main window, activated (a click on it) while a modal dialog blocks it, hands the
    // activation to the dialog, which comes back from being minimized too (as the message
    // boxes are set up).
    void anActivatedBlockedWindowRaisesItsModalDialog_data() {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("shown") << false;
        QTest::newRow("minimized") << true;
    }
    void anActivatedBlockedWindowRaisesItsModalDialog() {
        QFETCH(bool, minimized);
        // The dialog lives on the stack although it has a parent. That works because it is
        // destroyed at the end of this function, which takes it off the parent's list, and the
        // main window goes later, in cleanup().
        QDialog dialog(w.get());
        dialog.setModal(true);
        ShowAgainWhenActivated(&dialog);
        dialog.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
        if (minimized) {
            dialog.showMinimized();
            // Without waiting for the minimized state, the later check that the dialog is no
            // longer minimized could pass before it ever was.
            QTRY_VERIFY(dialog.isMinimized());
        }
        QApplication::setActiveWindow(w.get());
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QTRY_VERIFY(!dialog.isMinimized());
        dialog.close();
        // Without a modal dialog, the window keeps its activation.
        QApplication::setActiveWindow(w.get());
        // Without this the check below would run ahead of a hand-over still in the queue and pass
        // for the wrong reason.
        QCoreApplication::processEvents();  // a hand-over would be queued
        QCOMPARE(QApplication::activeWindow(), w.get());
    }

    // Where the platform cannot tell the panels (Wayland), a panel's room is kept at the top and
    // the bottom of a screen that reports itself wholly free; a free area it does report is kept.
    void theUsableAreaLeavesRoomForPanels_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("knows");
        QTest::addColumn<QRect>("usable");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("X11, no panel") << screen << true << screen;
        QTest::newRow("X11, a panel") << QRect(0, 32, 1280, 992) << true << QRect(0, 32, 1280, 992);
        // 48 pixels are kept at each end: the area starts at 48 and is 1024 - 2 * 48 = 928 high.
        QTest::newRow("Wayland, all free") << screen << false << QRect(0, 48, 1280, 928);
        // The reported height of 980 is already less than the screen's 1024, so a panel has been
        // accounted for and nothing more is taken off.
        QTest::newRow("Wayland, a panel told")
            << QRect(0, 0, 1280, 980) << false << QRect(0, 0, 1280, 980);
    }
    void theUsableAreaLeavesRoomForPanels() {
        QFETCH(QRect, available);
        QFETCH(bool, knows);
        QFETCH(QRect, usable);
        // The second call below uses a screen 120 high, where 48 pixels at each end would leave
        // just 24. The expected area gives up a quarter, 30 pixels, at each end and runs from 30
        // to 90.
        QCOMPARE(UsableArea(QRect(0, 0, 1280, 1024), available, knows), usable);
        // A screen too small for two panels' room keeps three quarters of its height.
        QCOMPARE(UsableArea(QRect(0, 0, 320, 120), QRect(0, 0, 320, 120), false),
                 QRect(0, 30, 320, 60));
    }

    void helpViewerKeepsAMarginAroundItsText_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("the help document") << false;
        QTest::newRow("the page saying it cannot be opened") << true;
    }
    void helpViewerKeepsAMarginAroundItsText() {
        QFETCH(bool, missing);
        QTemporaryDir dir;
        // The directory "absent" is not created, so opening the file is sure to fail and the
        // viewer has to show its own page instead.
        const QString path = missing ? dir.filePath("absent/TBL.HLP") : WriteHelp(dir);
        w->ops().ShowHelp(HelpContents, path.toStdString());
        HelpViewer* viewer = w->ops().helpViewer();
        QTRY_VERIFY(viewer->isVisible());
        HelpBrowser* browser = viewer->browser();
        // The caret's rectangle is measured in the viewport and moves with scrolling. At 0 the
        // distance to the top edge is the document's own margin.
        browser->verticalScrollBar()->setValue(0);
        // In the browser's viewport, where the text is drawn: the first character stands clear
        // of the top and left edges, and the text wraps short of the right edge by as much.
        const QRect caret = browser->cursorRect(QTextCursor(browser->document()));
        QVERIFY2(caret.left() >= 8, qPrintable(QString::number(caret.left())));
        QVERIFY2(caret.top() >= 8, qPrintable(QString::number(caret.top())));
        const QTextBlock first = browser->document()->firstBlock();
        const QRectF block = browser->document()->documentLayout()->blockBoundingRect(first);
        // The block's rectangle is in document coordinates, so its right edge compares with the
        // viewport's width as long as the text is not scrolled sideways. A viewport 600 wide with
        // a block ending at 590 leaves 10, which passes.
        const double right = browser->viewport()->width() - block.right();
        QVERIFY2(right >= 8, qPrintable(QString::number(right)));
    }

    void everyKeyIconAndOptionHintsItsKeys_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("index");
        for (const ControlId& id : AllControls()) {
            // The rows come from the layout, so a control added there with a hinting shape is
            // tested without a change here.
            if (!ShowsAHint(id.control)) continue;
            QTest::newRow(ControlName(id).c_str()) << int(id.control) << int(id.index);
        }
    }
    void everyKeyIconAndOptionHintsItsKeys() {
        QFETCH(int, control);
        QFETCH(int, index);
        const ControlId id{static_cast<Control>(control), static_cast<std::int16_t>(index)};
        auto* widget = c().canvas->findChild<QWidget*>(QString::fromStdString(ControlName(id)));
        QVERIFY(widget != nullptr);
        // This is null for the icons, which are IconLabels. It is used further down for the
        // operator keys, which have a caption to read.
        auto* button = qobject_cast<QAbstractButton*>(widget);
        QVERIFY(button != nullptr || qobject_cast<IconLabel*>(widget) != nullptr);
        const QString hint = widget->toolTip();
        QVERIFY(!hint.isEmpty());
        QVERIFY2(HasKana(hint), qPrintable(hint));
        for (const Key* key : KeysOf(id, w->ops())) {
            // Every key that reaches the control must be named, not just one of them.
            QVERIFY2(hint.contains(QString::fromStdString(KeyName(*key))), qPrintable(hint));
        }
        // The keys named are those of the caption shown: "=" is reached by = and Enter.
        if (id.control == Control::Operator) {
            // The multiplication key shows "X" but is typed as "*", so its caption is translated
            // before the search. The other operators are typed as they are shown.
            QVERIFY2(hint.contains(button->text() == "X" ? "*" : button->text()), qPrintable(hint));
        }
    }

    // What a user reads on a sample of the controls, as written here, not as the code that
    // writes the tooltips computes it: the keys, both where two reach the control, and the way
    // to the Insert keys in Orca's desktop layout.
    void tooltipsReadAsWritten_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Added to the copy and paste rows alone, whose shortcuts both use Insert.
        const QString orca = QString::fromUtf8(
            "\nOrca のデスクトップ配列では Orca+BackSpace の後に押すか、表示のメニュー（Menu "
            "または "
            "Shift+F10）を使います");
        QTest::newRow("7") << "Number(7)" << QString::fromUtf8("キーボード: 7");
        QTest::newRow("F") << "Number(15)" << QString::fromUtf8("キーボード: F");
        QTest::newRow("X") << "Operator(2)" << QString::fromUtf8("キーボード: *");
        QTest::newRow("=") << "Operator(4)" << QString::fromUtf8("キーボード: = または Enter");
        QTest::newRow("C") << "CancelEntry" << QString::fromUtf8("キーボード: Ctrl+C または Esc");
        QTest::newRow("AC") << "Cancel" << QString::fromUtf8("キーボード: Ctrl+A");
        QTest::newRow("Hex") << "Hexa" << QString::fromUtf8("キーボード: h");
        QTest::newRow("M4") << "M4" << QString::fromUtf8("キーボード: Ctrl+X");
        QTest::newRow("RM of memory 4") << "Command3D10" << QString::fromUtf8("キーボード: x");
        QTest::newRow("Value(AC)")
            << "Value3D" << QString::fromUtf8("キーボード: Ctrl+Shift+Delete");
        QTest::newRow("Comment") << "Comment3D" << QString::fromUtf8("キーボード: F2");
        QTest::newRow("copy") << "Picture1" << QString::fromUtf8("キーボード: Ctrl+Insert") + orca;
        QTest::newRow("paste") << "Image1" << QString::fromUtf8("キーボード: Shift+Insert") + orca;
    }
    void tooltipsReadAsWritten() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        auto* widget = c().canvas->findChild<QWidget*>(control);
        QVERIFY2(widget != nullptr, qPrintable(control));
        // An exact comparison, so an extra key or a changed separator fails too, which the
        // contains() checks of the previous test would let through.
        QCOMPARE(widget->toolTip(), hint);
    }

    void everyControlRunsItsOwnHandler_data() {
        QTest::addColumn<int>("probe");
        QTest::addColumn<int>("event");
        const std::vector<EventCase> events = AllEvents();
        for (std::size_t p = 0; p < Probes().size(); ++p) {
            // Every starting state is combined with every event. A row stores two indexes, not the
            // objects, so Probes() and AllEvents() must give the same order here and when the row
            // runs.
            for (std::size_t e = 0; e < events.size(); ++e) {
                const std::string name = std::string(Probes()[p].name) + ": " + events[e].Name();
                QTest::newRow(name.c_str()) << int(p) << int(e);
            }
        }
    }
    void everyControlRunsItsOwnHandler() {
        QFETCH(int, probe);
        QFETCH(int, event);
        const Probe& from = Probes()[static_cast<std::size_t>(probe)];
        const EventCase what = AllEvents()[static_cast<std::size_t>(event)];
        // The starting state is set up before the closer and the watcher exist, so they record
        // what the event under test causes.
        Type(w->calculator(), from.keys);
        QGuiApplication::clipboard()->setText(from.clipboard);

        MessageCloser closer;
        QuitWatcher quit;
        // Inside the event loop, so that ending the program can be seen.
        QTimer::singleShot(0, this, [&] {
            // The lambda captures by reference; this is sound because exec() returns before the
            // captured locals go out of scope.
            Perform(what, from.drop_source);
            // Ends the loop when the event did not end the program. exit() sends no Quit event, so
            // the watcher does not take the test's own ending for the program's.
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();

        const Outcome real = RealOutcome(closer, quit.quit);
        // The expected outcome comes from the same probe and event without the real window, so a
        // control connected to the wrong handler shows as a difference between the two.
        const Outcome expected = ExpectedOutcome(from, what);
        QVERIFY2(real == expected, ("window | wiring\n" + Difference(real, expected)).c_str());
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot. The moc output
// is included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
