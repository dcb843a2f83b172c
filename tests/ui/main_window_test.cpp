// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, on the offscreen platform: layout, start-up, keyboard, sizes, menus,
// drops and the icons.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "ui/about_window.h"
#include "ui/help_viewer.h"
#include "ui/key_preview.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "window_fixture.h"

using namespace tabulo;
using namespace tabulo::ui;

namespace {

// The two casts are tried in turn, and a widget that is neither a button nor a label gives an
// empty string. A line edit is such a widget, so its contents have to be read through its own
// text() where they matter.
QString Text(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

// A drop from another program (Qt names no source for it), offering FORMAT with DATA.
void DropOnto(NumberLabel* target, const QString& format, const QByteArray& data) {
    QMimeData mime;
    mime.setData(format, data);
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// What a press on a number label offers: the drag it starts, read before the drag is deleted.
// On the offscreen platform a drag ends at once, dropped nowhere.
struct Offer {
    // The fields are copies, so they outlive the drag and its MIME data. An Offer left at its
    // defaults has no formats, which makes a caller's comparison fail when no drag was started.
    QStringList formats;
    QMap<QString, QByteArray> data;
    QSize picture;
    QPoint hot_spot;
};

// Presses and releases the left button on the label, then looks for the QDrag among the label's
// direct children. It works only while a drag has the label as its parent and waits for deferred
// deletion instead of being deleted at once.
Offer DragOffer(NumberLabel* label) {
    // Deletions still pending from earlier calls are carried out first. An older drag left under
    // the label would otherwise be found beside the new one, and the test for exactly one drag
    // would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    // The buttons argument is NoButton because it gives the state after the event, while the press
    // above already counts the left button as down. Without the release the label would be left in
    // the middle of a press.
    QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
    Offer offer;
    const QList<QDrag*> drags = label->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
    // No drag, several drags or a drag without data all return the empty Offer, so the caller's
    // check reports the failure and no null pointer is followed.
    if (drags.size() != 1 || drags[0]->mimeData() == nullptr) return offer;
    const QMimeData* mime = drags[0]->mimeData();
    offer.formats = mime->formats();
    for (const QString& format : offer.formats) offer.data[format] = mime->data(format);
    // The size is taken in device-independent pixels, so the expected 32 by 32 also holds where
    // the pixmap is drawn at a higher pixel ratio.
    offer.picture = drags[0]->pixmap().deviceIndependentSize().toSize();
    offer.hot_spot = drags[0]->hotSpot();
    // All that is needed has been copied by now. The drag owns its MIME data, so the pointer in
    // mime must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return offer;
}

// Enters and drops MIME data onto a label; whether the label took it.
bool Drop(NumberLabel* target, const QMap<QString, QByteArray>& data) {
    QMimeData mime;
    for (auto it = data.begin(); it != data.end(); ++it) mime.setData(it.key(), it.value());
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so a true result needs an explicit acceptance by the label.
    // The drop event below is treated the same way, and it is sent only after an accepted enter,
    // as a platform would do it.
    enter.ignore();
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A double click as the platform delivers it: press, release, double click, release.
void DoubleClick(QWidget* target) {
    // The second press of a double click arrives as MouseButtonDblClick and not as another press.
    // The target thus sees one complete click before it can know that a double click follows, and
    // any action tied to the click has its chance to run first.
    const QPoint at(10, 10);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), target->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dbl);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

// The text of the block at the top of a browser's viewport.
QString TopLine(QTextBrowser* browser) {
    // The point lies just inside the viewport's top left corner. The result is the text of the
    // whole paragraph there, even if only a later wrapped line of it is visible, with runs of
    // white space reduced to single spaces.
    return browser->cursorForPosition(QPoint(4, 4)).block().text().simplified();
}

// Where the link to HREF is drawn in the browser's viewport, or an invalid rectangle.
QRect AnchorRect(QTextBrowser* browser, const QString& href) {
    // Walks the text fragments in document order and takes the first whose href equals the given
    // one exactly, so "#messages" must be passed with its hash sign.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href) continue;
            QTextCursor cursor(browser->document());
            // The cursor is put in the middle of the link's text. The rectangle returned is the
            // narrow one of the cursor, in viewport coordinates, and its centre therefore falls
            // inside the link, where a click will hit it.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            return browser->cursorRect(cursor);
        }
    }
    // A default QRect is invalid, so callers can tell a missing link with isValid().
    return {};
}

}  // namespace

class MainWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    // The clipboard belongs to the application and outlives the window, so text copied by one test
    // would still be there in the next. If the window does not open, QTest skips the test itself,
    // and the tests need not check w again.
    void init() {
        QGuiApplication::clipboard()->clear();
        QVERIFY(openWindow());
    }
    void cleanup() { w.reset(); }

    void startUpStateAndLayout() {
        QCOMPARE(w->windowTitle(), QString("Tabulo[D]"));
        QCOMPARE(w->objectName(), QString("Calculator"));
        QCOMPARE(readout(), QString("0."));
        for (int n = 1; n <= 6; ++n) QCOMPARE(c().label(MemoryLabel(n))->text(), QString("0."));
        for (auto* t : c().boxes()) QCOMPARE(t->text(), QString());
        QVERIFY(c().option(Control::Dec)->isChecked());
        QVERIFY(!c().option(Control::Hexa)->isChecked());
        QCOMPARE(w->ops().outerWidth(), std::int16_t(6970));
        QCOMPARE(w->ops().OuterHeight(), std::int16_t(4070));
        QCOMPARE(w->width(), 459);
        QCOMPARE(w->height(), 230 + w->menuBar()->sizeHint().height());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(c().label(Label::Readout)->dragMode(), DragMode::Automatic);
        QVERIFY(!w->windowIcon().isNull());
        QCOMPARE(w->geometry().topLeft(), QPoint(78, 117));  // the client area at 1170, 1755
        for (QLineEdit* box : c().boxes()) QVERIFY(!box->acceptDrops());
        QCOMPARE(w->focusWidget(), equals());  // its focus mark shows where Enter goes

        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(c().label(MemoryLabel(n))->parentWidget(), c().frame(Control::Frame3D1));
        }
        QCOMPARE(w->findChild<QWidget*>("Command3D10"), c().button(Control::Command3D, 4));
        QCOMPARE(c().label(Label::Readout)->palette().color(QPalette::Window),
                 QColor(255, 255, 128));
        QCOMPARE(c().button(Control::Cancel)->palette().color(QPalette::Button), QColor(128, 0, 0));
        QCOMPARE(c().button(Control::CancelEntry)->palette().color(QPalette::Button),
                 QColor(128, 0, 0));
        QCOMPARE(c().button(Control::Number, 5)->palette().color(QPalette::Button),
                 QApplication::palette().color(QPalette::Base));
        QCOMPARE(c().box(1)->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
        QCOMPARE(c().canvas->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
    }

    // Each control's place in pixels in its parent, its text and its font (points 0: no text).
    void controlPlacesTextsAndFonts_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // The places count from each control's own parent. Memory1 at 8, 8 is measured inside
        // Frame3D1, which itself stands at 240, 32, so its row cannot be compared directly with
        // that of a control outside the frame.
        QTest::newRow("Readout") << QRect(0, 0, 129, 25) << "0." << 13.5 << true;
        QTest::newRow("Number(7)") << QRect(0, 32, 32, 32) << "7" << 13.5 << true;
        QTest::newRow("Number(10)") << QRect(96, 32, 32, 32) << "A" << 13.5 << true;
        QTest::newRow("Operator(2)") << QRect(128, 32, 32, 32) << "X" << 13.5 << true;
        QTest::newRow("Operator(0)") << QRect(128, 64, 32, 32) << "/" << 13.5 << true;
        QTest::newRow("Percent") << QRect(128, 96, 32, 32) << "%" << 13.5 << true;
        QTest::newRow("Number(0)") << QRect(0, 128, 64, 32) << "0" << 13.5 << true;
        QTest::newRow("Decimal") << QRect(64, 128, 32, 32) << "." << 13.5 << true;
        QTest::newRow("Operator(3)") << QRect(128, 128, 32, 32) << "-" << 13.5 << true;
        QTest::newRow("Cancel") << QRect(0, 160, 64, 32) << "AC" << 13.5 << true;
        QTest::newRow("CancelEntry") << QRect(64, 160, 32, 32) << "C" << 13.5 << true;
        QTest::newRow("Number(14)") << QRect(96, 160, 32, 32) << "E" << 13.5 << true;
        QTest::newRow("Operator(1)") << QRect(128, 160, 32, 32) << "+" << 13.5 << true;
        QTest::newRow("Number(15)") << QRect(96, 192, 32, 32) << "F" << 13.5 << true;
        QTest::newRow("Operator(4)") << QRect(128, 192, 32, 32) << "=" << 13.5 << true;
        QTest::newRow("Dec") << QRect(0, 192, 49, 33) << "Dec" << 9.75 << true;
        QTest::newRow("Hexa") << QRect(48, 192, 48, 33) << "Hex" << 9.75 << true;
        // 13.49 and 13.5 points are different values here. QCOMPARE allows doubles only a tiny
        // relative difference, far below 0.01, so rounding one size to the other makes the row
        // fail.
        QTest::newRow("M1") << QRect(176, 40, 33, 25) << "M1" << 13.49 << false;
        QTest::newRow("Command3D1") << QRect(208, 40, 33, 25) << "RM" << 13.49 << false;
        QTest::newRow("M6") << QRect(176, 200, 33, 25) << "M6" << 13.49 << false;
        QTest::newRow("Command3D12") << QRect(208, 200, 33, 25) << "RM" << 13.49 << false;
        QTest::newRow("Memory1") << QRect(8, 8, 121, 25) << "0." << 13.5 << true;
        QTest::newRow("Memory6") << QRect(8, 168, 121, 25) << "0." << 13.5 << true;
        // The empty text in the rows of the comment boxes comes from Text(), which does not read
        // line edits. That the boxes start empty is checked in startUpStateAndLayout.
        QTest::newRow("Text1") << QRect(376, 40, 81, 27) << "" << 13.5 << true;
        QTest::newRow("Text6") << QRect(376, 200, 81, 27) << "" << 13.5 << true;
        QTest::newRow("Value3D") << QRect(248, 8, 121, 25) << "Value(AC)" << 13.49 << true;
        QTest::newRow("Comment3D") << QRect(376, 8, 81, 25) << "Comment" << 13.49 << true;
        QTest::newRow("Frame3D1") << QRect(240, 32, 225, 201) << "" << 0.0 << false;
        QTest::newRow("Picture1") << QRect(128, 0, 33, 33) << "" << 0.0 << false;
        QTest::newRow("Image1") << QRect(184, 0, 32, 32) << "" << 0.0 << false;
    }
    void controlPlacesTextsAndFonts() {
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, bold);
        auto* control = w->findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), place);
        QCOMPARE(Text(control), text);
        // Rows with 0 points leave the font unchecked, and the bold column of such a row has no
        // effect.
        if (points > 0) {
            QCOMPARE(control->font().pointSizeF(), points);
            QCOMPARE(control->font().bold(), bold);
        }
    }

    // Each member of each control is kept where its id finds it: a widget under its own name, a
    // menu or item of the menu bar, nothing for a separator.
    void everyControlIsKeptUnderItsId() {
        for (const ControlId& id : WindowControls()) {
            const QByteArray name = QByteArray::fromStdString(ControlName(id));
            QObject* kept = c().object(id);
            switch (RowOf(id).shape) {
                case Shape::Separator: QVERIFY2(kept == nullptr, name); break;
                case Shape::Menu: QVERIFY2(qobject_cast<QMenu*>(kept) != nullptr, name); break;
                case Shape::Item:
                case Shape::CheckItem:
                    QVERIFY2(qobject_cast<QAction*>(kept) != nullptr, name);
                    QCOMPARE(static_cast<QAction*>(kept)->text().toStdString(), CaptionOf(id));
                    break;
                default:
                    QVERIFY2(kept != nullptr, name);
                    QCOMPARE(kept, w->findChild<QWidget*>(name));
            }
        }
        const std::vector<QPushButton*> stores = c().buttons(Control::M);
        QCOMPARE(stores.size(), std::size_t(6));
        QCOMPARE(stores.front(), w->findChild<QPushButton*>("M1"));
        QCOMPARE(stores.back(), w->findChild<QPushButton*>("M6"));
    }

    void menusAsListed() {
        const QList<QAction*> top = w->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QString("ｻｲｽﾞ(&S&ｻ)"));
        QCOMPARE(top[1]->text(), QString("ﾍﾙﾌﾟ(&H&ﾍ)"));
        QStringList size_items;
        for (QAction* a : c().menu(Control::TopMenuSize)->actions()) {
            size_items << (a->isSeparator() ? "-" : a->text());
        }
        QCOMPARE(size_items, (QStringList{"ｽｰﾊﾟｰﾐﾆｻｲｽﾞ(&S&ｽ)", "ﾐﾆｻｲｽﾞ(&L&ﾐ)", "標準ｻｲｽﾞ(&G&ﾋ)",
                                          "ｺﾒﾝﾄ削除ｻｲｽﾞ(&K&ｺ)", "最大ｻｲｽﾞ(&F&ｻ)", "-",
                                          "ﾒﾆｭｰﾊﾞｰ非表示(&B&ﾒ)", "-", "終了(&E&ｼ)"}));
        QStringList help_items;
        for (QAction* a : c().menu(Control::TopMenuHelp)->actions()) {
            help_items << (a->isSeparator() ? "-" : a->text());
        }
        QCOMPARE(help_items, (QStringList{"目次(&C&ｺ)...", "-", "Tabuloについて(&A&ｱ)..."}));
        for (QAction* a : {c().item(Control::SuperMenu), c().item(Control::MiniSaizeMenu),
                           c().item(Control::HalfMenu), c().item(Control::CommentMenu)}) {
            QVERIFY(!a->isChecked());
        }
        QVERIFY(c().item(Control::GeneralSaizeMenu)->isChecked());
        QVERIFY(!c().item(Control::MenuBar)->isCheckable());
    }

    void keysDriveTheCalculatorUntilCommentsAreEdited() {
        QLineEdit* box = c().box(1);
        box->setFocus();
        QTest::keyClicks(box, "12+3=");
        QCOMPARE(readout(), QString("15."));
        QCOMPARE(box->text(), QString());
        QVERIFY(equals()->hasFocus());

        QTest::mouseClick(c().button(Control::Comment3D), Qt::LeftButton);
        QCOMPARE(c().box(3)->palette().color(QPalette::Base), QColor(255, 255, 128));
        box->setFocus();
        QTest::keyClicks(box, "7+");
        QCOMPARE(box->text(), QString("7+"));
        QCOMPARE(readout(), QString("15."));

        QTest::mouseClick(c().button(Control::Comment3D), Qt::LeftButton);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "9");
        QCOMPARE(box->text(), QString("7+"));  // the calculator has the keys again
        QCOMPARE(readout(), QString("9."));
    }

    // The keys of the mouse-only controls work through the window in both editing states; a
    // focused comment box keeps its clipboard keys while it is edited, and Tab goes on to the
    // next box.
    void keysWithoutACharacterInBothEditingStates() {
        QTest::keyClicks(equals(), "12");
        QTest::keyClick(equals(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12"));
        QTest::keyClick(equals(), Qt::Key_F2);
        QVERIFY(!w->ops().keyPreview());
        QLineEdit* box = c().box(1);
        box->setFocus();
        QTest::keyClicks(box, "note");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("note"));
        QGuiApplication::clipboard()->setText("34");
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(box->text(), QString("note34"));
        QCOMPARE(readout(), QString("12."));
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(c().box(2)->hasFocus());
        QTest::keyClick(c().box(2), Qt::Key_F2);
        QVERIFY(w->ops().keyPreview());
        QTest::keyClick(equals(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(readout(), QString("34."));
        QTest::keyClick(equals(), Qt::Key_F2);
        c().box(3)->setFocus();
        QTest::keyClick(c().box(3), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->text(), QString());
        QVERIFY(w->ops().keyPreview());
        QTest::keyClick(equals(), Qt::Key_F1);
        QVERIFY(w->ops().helpViewer() != nullptr);
        QTRY_VERIFY(w->ops().helpViewer()->isVisible());
        w->ops().helpViewer()->close();
    }

    void altKeysDoNothingButOpenMenus() {
        QTest::keyClicks(equals(), "12+3");
        QTest::keyClick(equals(), Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(readout(), QString("3."));  // the focused "=" was not pressed
        c().box(1)->setFocus();
        QTest::keyClick(c().box(1), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(c().box(1)->text(), QString());
        QCOMPARE(readout(), QString("3."));
    }

    void focusedButtonIsNeverPressedByAKey() {
        c().button(Control::Cancel)->setFocus();
        QTest::keyClicks(c().button(Control::Cancel), "5");
        QTest::keyClick(equals(), Qt::Key_Space);
        QTest::keyClick(equals(), Qt::Key_Return);
        QCOMPARE(readout(), QString("5."));  // space does nothing; Enter is the = key
        QTest::keyClick(equals(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(readout(), QString("5."));  // Ctrl+C clears only an entry being typed
        QTest::keyClicks(equals(), "7");
        QTest::keyClick(equals(), Qt::Key_Escape);
        QCOMPARE(readout(), QString("0."));
    }

    void characterCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");  // -1: none
        const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
        const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
        const auto control = Qt::KeyboardModifiers(Qt::ControlModifier);
        // Control with a letter gives the letter's place in the alphabet, 1 for A up to 26 for Z.
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << control << "\x01" << 1;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << control << "\x1a" << 26;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
        QTest::newRow("5") << int(Qt::Key_5) << none << "5" << int('5');
        QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << "5" << int('5');
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << "*" << int('*');
        // Only the keypad modifier tells this row from the plain comma below: the key and the text
        // are the same, but the codes are those of "." and ",".
        QTest::newRow("keypad comma is the point")
            << int(Qt::Key_Comma) << keypad << "," << int('.');
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << int(',');
        QTest::newRow("Shift+D") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << "D" << int('D');
        QTest::newRow("d") << int(Qt::Key_D) << none << "d" << int('d');
        QTest::newRow("space") << int(Qt::Key_Space) << none << " " << int(' ');
        // Tab does carry a text, "\t", and still has no code, so the result cannot simply be the
        // first character of the event's text. Leaving it out keeps Tab free for moving the focus.
        QTest::newRow("Tab has none") << int(Qt::Key_Tab) << none << "\t" << -1;
        QTest::newRow("Left has none") << int(Qt::Key_Left) << none << "" << -1;
        QTest::newRow("F1 has none") << int(Qt::Key_F1) << none << "" << -1;
        QTest::newRow("Shift alone has none")
            << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << -1;
        QTest::newRow("hiragana a") << int(Qt::Key_unknown) << none << "あ" << 0x3042;
        // Beyond 16 bits a character must not wrap onto Ctrl+K (U+2000B would give 11).
        QTest::newRow("beyond 16 bits")
            << int(Qt::Key_unknown) << none << QString::fromUcs4(U"\U0002000B") << -3;
    }
    void characterCodes() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        const auto got = KeyPreview::CharacterCode(event);
        // An empty result is shown as -1. The row beyond 16 bits expects -3, which is a real code:
        // 0xFFFD read as a signed 16-bit number, 65533 - 65536.
        QCOMPARE(got ? int(*got) : -1, code);
    }

    // Each row chooses the menu items in turn from start-up; the last sets the size shown.
    void sizesAndMenuBar_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("outer_width");
        QTest::addColumn<int>("outer_height");
        QTest::addColumn<QSize>("client");  // without the menu bar
        QTest::addColumn<bool>("bar_shown");
        QStringList items;
        // Each call adds its item to the list and stores the whole list so far in the row. The
        // third row thus holds MenuBar, MiniSaizeMenu, MenuBar, and the second MenuBar brings the
        // bar back. Adding or moving a row changes the starting state of every row after it.
        const auto row = [&items](const char* name, const char* item, int width, int height,
                                  QSize client, bool bar) {
            items << item;
            QTest::newRow(name) << items << width << height << client << bar;
        };
        row("maximum, bar hidden", "MenuBar", 6970, 3760, {459, 230}, false);
        row("mini, bar hidden", "MiniSaizeMenu", 2480, 3760, {160, 230}, false);
        // Compared with the row before, only the bar has changed: the outer height grows by 310,
        // from 3760 to 4070, while the client area stays at 160 by 230. The super-mini size grows
        // by the same 310, from 745 to 1055.
        row("mini, bar shown again", "MenuBar", 2480, 4070, {160, 230}, true);
        row("super-mini", "SuperMenu", 2500, 1055, {161, 29}, true);
        row("super-mini, bar hidden", "MenuBar", 2500, 745, {161, 29}, false);
        row("standard, bar hidden", "HalfMenu", 3680, 3760, {240, 230}, false);
        row("without comments, bar hidden", "CommentMenu", 5640, 3760, {370, 230}, false);
        row("maximum again, bar hidden", "GeneralSaizeMenu", 6970, 3760, {459, 230}, false);
    }
    void sizesAndMenuBar() {
        QFETCH(QStringList, items);
        QFETCH(int, outer_width);
        QFETCH(int, outer_height);
        QFETCH(QSize, client);
        QFETCH(bool, bar_shown);
        for (const QString& item : items) {
            auto* action = w->findChild<QAction*>(item);
            QVERIFY2(action != nullptr, qPrintable(item));
            action->trigger();
        }
        // In pixels the bar takes the height that its style asks for, or none when hidden. This is
        // separate from the fixed 310 units by which the outer height changes.
        const int bar = bar_shown ? w->menuBar()->sizeHint().height() : 0;
        QCOMPARE(int(w->ops().outerWidth()), outer_width);
        QCOMPARE(int(w->ops().OuterHeight()), outer_height);
        QCOMPARE(w->size(), client + QSize(0, bar));
        QCOMPARE(w->menuBar()->isVisible(), bar_shown);
    }

    void menuBarComesBackWithItsKeyAndSizesMarkTheirItem() {
        for (QAction* a : {c().item(Control::MenuBar), c().item(Control::CommentMenu),
                           c().item(Control::GeneralSaizeMenu)})
            a->trigger();
        QVERIFY(!w->menuBar()->isVisible());
        QVERIFY(c().item(Control::GeneralSaizeMenu)->isChecked());
        QVERIFY(!c().item(Control::CommentMenu)->isChecked());

        QTest::keyClick(equals(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(w->menuBar()->isVisible());
        QCOMPARE(int(w->ops().OuterHeight()), 4070);
        QTest::keyClick(equals(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(c().label(Label::Readout)->dragMode(), DragMode::Manual);
        QVERIFY(c().item(Control::HalfMenu)->isChecked());
    }

    // Another program's drop changes nothing, whatever it offers: a drop between labels is known
    // by its source, which Qt names only for a drag of this process (the real drags of the
    // display tests take that path), and a drag of a label carries nothing else to forge.
    void dropsFromOtherProgramsChangeNothing() {
        QTest::keyClicks(equals(), "42");
        QTest::keyClick(equals(), Qt::Key_U, Qt::ControlModifier);  // memory 1 holds 42
        for (NumberLabel* target : {c().label(Label::Readout), c().label(MemoryLabel(3))}) {
            DropOnto(target, "text/plain", "99");
            // The type and data a label's drag once carried, as another program could read them.
            DropOnto(target, "application/x-tabulo-number-label", "1f2e3d4c5b6a:1");
            DropOnto(target, "text/uri-list", "file:///etc/passwd\r\n");
        }
        QCOMPARE(readout(), QString("42."));
        QCOMPARE(c().label(MemoryLabel(3))->text(), QString("0."));
    }

    // A drag from another program is refused as soon as it enters, so the pointer shows that it
    // cannot be dropped.
    void dragEnterRefusesOtherPrograms_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("plain text") << "text/plain" << QByteArray("42");
        QTest::newRow("a file") << "text/uri-list" << QByteArray("file:///etc/passwd\r\n");
        QTest::newRow("html") << "text/html" << QByteArray("<b>42</b>");
        QTest::newRow("a label's former type")
            << "application/x-tabulo-number-label" << QByteArray("1f2e3d4c5b6a:0");
    }
    void dragEnterRefusesOtherPrograms() {
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        QMimeData mime;
        mime.setData(format, data);
        for (NumberLabel* target : {c().label(Label::Readout), c().label(MemoryLabel(3))}) {
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            enter.accept();
            QCoreApplication::sendEvent(target, &enter);
            QVERIFY(!enter.isAccepted());
        }
    }

    // A drag offers the number as text, exactly what the copy icon copies for it, and nothing
    // else; its picture stays the label's.
    void dragOffersTheNumberAsText_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("label");  // 0 the display, 1..6 the memory it is stored into
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("decimal, display") << "123" << 0 << "123." << QByteArray("123");
        QTest::newRow("decimal, memory 1") << "4096" << 1 << "4096." << QByteArray("4096");
        QTest::newRow("negative, memory 2") << "0-5=" << 2 << "-5." << QByteArray("-5");
        QTest::newRow("fraction, memory 3") << "1/4=" << 3 << "0.25" << QByteArray("0.25");
        QTest::newRow("typed fraction, display") << "12.5" << 0 << "12.5" << QByteArray("12.5");
        QTest::newRow("negative fraction, memory 5")
            << "0-1/8=" << 5 << "-0.125" << QByteArray("-0.125");
        QTest::newRow("hexadecimal, memory 6") << "hFF" << 6 << "FF." << QByteArray("FF");
        QTest::newRow("negative hexadecimal, memory 4")
            << "h0-1=" << 4 << "FFFFFFFF." << QByteArray("FFFFFFFF");
        QTest::newRow("hexadecimal, display") << "h1A" << 0 << "1A." << QByteArray("1A");
    }
    void dragOffersTheNumberAsText() {
        QFETCH(QString, keys);
        QFETCH(int, label);
        QFETCH(QString, shown);
        QFETCH(QByteArray, text);
        QTest::keyClicks(equals(), keys);
        if (label > 0) {
            // Stored with its key, and the display cleared, so the text can only be the memory's.
            QTest::keyClick(equals(), Qt::Key(Qt::Key_U + label - 1), Qt::ControlModifier);
            QTest::keyClick(equals(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(readout(), QString("0."));
        }
        NumberLabel* source = c().label(static_cast<Label>(label));
        QCOMPARE(source->text(), shown);
        const QStringList numbers = [this] {
            QStringList all;
            for (int i = 0; i <= 6; ++i) all << c().label(static_cast<Label>(i))->text();
            return all;
        }();

        const Offer offer = DragOffer(source);
        QCOMPARE(offer.formats, QStringList{"text/plain"});
        QCOMPARE(offer.data.value("text/plain"), text);
        QCOMPARE(offer.picture, QSize(32, 32));
        QCOMPARE(offer.hot_spot, QPoint(16, 16));

        // The copy icon copies the same text for the same number on the display.
        if (label > 0) QTest::keyClick(equals(), char('u' + label - 1));  // recall
        QTest::mouseClick(c().icon(Control::Picture1), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), text);
        // The drag, dropped nowhere, changed no number.
        if (label > 0) QTest::keyClick(equals(), Qt::Key_A, Qt::ControlModifier);
        for (int i = 0; i <= 6; ++i) {
            QCOMPARE(c().label(static_cast<Label>(i))->text(), numbers[i]);
        }
    }

    // What a label's drag carries, offered again by another program (any program the drag
    // passed over could read it), is refused: the labels take a drop between them by its source,
    // which Qt names only for a drag of this process.
    void aForgedOfferOfALabelsDragIsRefused() {
        QTest::keyClicks(equals(), "42");
        QTest::keyClick(equals(), Qt::Key_V, Qt::ControlModifier);  // into memory 2
        QTest::keyClick(equals(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(equals(), "7");
        const Offer offer = DragOffer(c().label(MemoryLabel(2)));
        QCOMPARE(offer.data.value("text/plain"), QByteArray("42"));
        QVERIFY(!Drop(c().label(Label::Readout), offer.data));
        QVERIFY(!Drop(c().label(MemoryLabel(4)), offer.data));
        QCOMPARE(readout(), QString("7."));
        QCOMPARE(c().label(MemoryLabel(4))->text(), QString("0."));
    }

    void iconsCopyPasteAndExplainThemselves() {
        MessageCloser closer;
        QTest::keyClicks(equals(), "123");
        QTest::mouseClick(c().icon(Control::Picture1), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("123"));
        QGuiApplication::clipboard()->setText("77");
        QTest::mouseClick(c().icon(Control::Image1), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(readout(), QString("77."));

        QStringList order;
        connect(c().icon(Control::Image1), &IconLabel::clicked, this,
                [&order] { order << "click"; });
        connect(c().icon(Control::Image1), &IconLabel::doubleClicked, this,
                [&order] { order << "double"; });
        QGuiApplication::clipboard()->setText("5");
        DoubleClick(c().icon(Control::Image1));
        QTRY_COMPARE(order, (QStringList{"click", "double"}));
        QTRY_COMPARE(closer.summaries().size(), 1);
        QCOMPARE(readout(), QString("5."));  // the click pasted
        QCOMPARE(closer.summaries()[0],
                 QString("Tabulo[D]|クリックでクリップボードからの貼り付けです。|%1")
                     .arg(int(QMessageBox::Information)));

        QGuiApplication::clipboard()->setText("ff");
        QTest::keyClick(equals(), Qt::Key_H);
        QTest::mouseClick(c().icon(Control::Image1), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE(closer.summaries().size(), 2);
        QCOMPARE(closer.summaries()[1],
                 QString("Tabulo[H]|数字異常です。|%1").arg(int(QMessageBox::Question)));
    }

    void aboutWindowShowsHidesAndComesBack() {
        c().item(Control::VerjonMenu)->trigger();
        AboutWindow* about = w->ops().aboutWindow();
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QString("Tabulo Version"));
        QCOMPARE(about->size(), QSize(367, 184));
        QVERIFY(about->windowFlags() & Qt::Tool);
        const QRect screen = w->screen()->geometry();
        const QPoint centred = screen.center() - QPoint(about->width() / 2, about->height() / 2);
        QVERIFY((about->pos() - centred).manhattanLength() <= 2);  // on the whole screen
        QCOMPARE(Text(about->findChild<QWidget*>("Label1")), QString("Tabulo for Win95"));
        QCOMPARE(Text(about->findChild<QWidget*>("Label2")), QString("Version 2.0"));
        QCOMPARE(about->okButton()->palette().color(QPalette::Button), QColor(192, 192, 192));
        QTest::mouseClick(about->okButton(), Qt::LeftButton);
        QVERIFY(!about->isVisible());
        about->move(about->pos() + QPoint(40, 30));
        const QPoint moved = about->pos();
        c().item(Control::VerjonMenu)->trigger();
        QCOMPARE(w->ops().aboutWindow(), about);
        QCOMPARE(about->pos(), moved);
        about->close();
        QTRY_VERIFY(w->ops().aboutWindow() == nullptr);
        c().item(Control::VerjonMenu)->trigger();
        AboutWindow* again = w->ops().aboutWindow();
        QVERIFY(again != nullptr);
        QVERIFY((again->pos() - centred).manhattanLength() <= 2);  // centred afresh
    }

    void accessibleNamesAndRoles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        // The accessible name often differs from the text on the control: M3 is announced as
        // storing into memory 3. Number(12) shows why both tables are needed, as its "C" is a
        // hexadecimal digit and not the clear key.
        const struct {
            const char* control;
            const char* name;
            QAccessible::Role role;
        } rows[] = {
            {"Readout", "表示", QAccessible::StaticText},
            {"Picture1", "コピー", QAccessible::Button},
            {"Image1", "貼り付け", QAccessible::Button},
            {"Number(12)", "C", QAccessible::Button},
            {"Operator(2)", "X", QAccessible::Button},
            {"Cancel", "AC", QAccessible::Button},
            {"Dec", "10進", QAccessible::RadioButton},
            {"Memory1", "メモリ1", QAccessible::StaticText},
            {"Memory6", "メモリ6", QAccessible::StaticText},
            {"M3", "メモリ3に記憶", QAccessible::Button},
            {"Command3D10", "メモリ4を呼び出し", QAccessible::Button},
            {"Text2", "メモリ2のコメント", QAccessible::EditableText},
            {"Value3D", "メモリをすべてクリア", QAccessible::Button},
            {"Comment3D", "コメント編集", QAccessible::Button},
        };
        for (const auto& r : rows) {
            QTest::newRow(r.control) << QString::fromUtf8(r.name) << r.role;
        }
    }
    void accessibleNamesAndRoles() {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        auto* control = w->findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control != nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        QVERIFY(a != nullptr);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->role(), role);
    }

    void assistiveTechnologySeesEveryControl() {
        // Every control has a name; the notification where announcements show is no control.
        for (QWidget* child : c().canvas->findChildren<QWidget*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
            QVERIFY2(a, qPrintable(child->objectName()));
            if (a->role() == QAccessible::Notification || a->role() == QAccessible::StatusBar) {
                continue;
            }
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(child->objectName()));
        }

        QAccessibleInterface* display =
            QAccessible::queryAccessibleInterface(c().label(Label::Readout));
        QCOMPARE(display->text(QAccessible::Value), QString("0."));
        QTest::keyClicks(equals(), "12");
        QCOMPARE(display->text(QAccessible::Value), QString("12."));

        QAccessibleActionInterface* copy =
            QAccessible::queryAccessibleInterface(c().icon(Control::Picture1))->actionInterface();
        QVERIFY(copy != nullptr);
        QVERIFY(copy->actionNames().contains(QAccessibleActionInterface::pressAction()));
        copy->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString("12"));
    }

    // The real help document, copied beside the test as beside the program.
    void helpOpensTheDocumentAtItsContentsAndFollowsOnlyItsOwnLinks() {
        const QString expected = QCoreApplication::applicationDirPath() + "/TBL.HLP";
        QCOMPARE(QString::fromStdString(w->calculator().helpPath()), expected);
        QVERIFY2(QFile::exists(expected), qPrintable(expected));
        c().item(Control::HelpMenu)->trigger();
        HelpViewer* viewer = w->ops().helpViewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        HelpBrowser* browser = viewer->browser();
        QCOMPARE(viewer->windowTitle(), QString("Tabulo ヘルプ"));
        QCOMPARE(TopLine(browser), QString("Tabulo ヘルプ 目次"));
        const QString document = browser->toHtml();

        // A link of the contents, clicked where it is drawn, brings its topic to the top.
        const QRect link = AnchorRect(browser, "#messages");
        QVERIFY(link.isValid());
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link.center());
        QTRY_COMPARE(TopLine(browser), QString("9. メッセージ"));
        const int scrolled = browser->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        // Links that leave the document open nothing and move nothing.
        for (const char* away :
             {"https://example.org/", "file:///etc/passwd", "other.html#contents",
              "TBL.HLP#contents", "mailto:someone@example.org"}) {
            emit browser->anchorClicked(QUrl(away));
            QCOMPARE(browser->verticalScrollBar()->value(), scrolled);
            QCOMPARE(browser->toHtml(), document);
            QCOMPARE(browser->source(), QUrl());
        }

        // Help again: back at the contents.
        c().item(Control::HelpMenu)->trigger();
        QCOMPARE(w->ops().helpViewer(), viewer);
        QTRY_COMPARE(TopLine(browser), QString("Tabulo ヘルプ 目次"));
    }

    void helpSaysWhyItCannotOpenAFile() {
        c().item(Control::HelpMenu)->trigger();
        HelpViewer* viewer = w->ops().helpViewer();
        QVERIFY(viewer != nullptr);
        viewer->OpenContents("/nonexistent/TBL.HLP");
        const QString shown = viewer->browser()->toPlainText();
        QVERIFY(shown.contains("ヘルプファイルを開けません"));
        QVERIFY(shown.contains("/nonexistent/TBL.HLP"));
    }
};

// The macro supplies main() with a QApplication, which the widgets need. As the class with
// Q_OBJECT is defined in this source file, the output of moc has to be included after it, or the
// link fails.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
