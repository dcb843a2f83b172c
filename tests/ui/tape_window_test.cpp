// SPDX-License-Identifier: GPL-3.0-or-later
// The tape window and the number labels' context menus, on the offscreen platform: opening and
// closing by F3 in both editing states, copying, clearing, putting a line's number into the
// display, dragging it onto a label, and the menus by mouse and by key.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "support/session.h"
#include "ui/main_window.h"
#include "ui/tape_window.h"
#include "window_fixture.h"

using namespace tabulo;
using namespace tabulo::ui;

namespace {

// The rows of the tape window as plain text.
QStringList Rows(const TapeWindow* tape) {
    QStringList rows;
    for (int row = 0; row < tape->model()->rowCount(); ++row) {
        rows << tape->model()->index(row).data(TapeModel::TextRole).toString();
    }
    return rows;
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QStringList Items(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) items << action->text();
    return items;
}

}  // namespace

class TapeWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

    // Types keys into the main window, as a user does: to its focused control, through key
    // preview. The offscreen platform activates every window it shows, the tape window too.
    void type(const QString& keys) {
        for (const QChar key : keys) QTest::keyClicks(w->focusWidget(), QString(key));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(w->focusWidget(), key, modifiers);
    }
    TapeWindow* tape() { return w->ops().tapeWindow(); }
    // Types KEYS `times` times through the calculator's keyboard handlers, all within one turn
    // of the event loop, as a burst of keys that no repaint comes between.
    void TypeAtOnce(const std::string& keys, std::size_t times) {
        std::string all;
        for (std::size_t i = 0; i < times; ++i) all += keys;
        Type(w->calculator(), all);
    }

private slots:
    void init() {
        QGuiApplication::clipboard()->clear();
        QVERIFY(openWindow());
        w->activateWindow();
        QTRY_VERIFY(QApplication::focusWidget() == equals());
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        w.reset();
    }

    void madeOnlyWhenFirstOpened() {
        QCOMPARE(w->findChild<TapeWindow*>(), nullptr);
        type("12+3=");
        key(Qt::Key_F3);
        QVERIFY(tape() != nullptr);
        QTRY_VERIFY(tape()->isVisible());
        // The tape written before the window existed is all there.
        QTRY_COMPARE(Rows(tape()), QStringList({"12 +", "12 *", "3 =", "15 *"}));
        QCOMPARE(tape()->windowTitle(), QString("Tabulo ﾃｰﾌﾟ"));
        QVERIFY(tape()->windowFlags() & Qt::Tool);  // no taskbar entry of its own
        QVERIFY(tape()->minimumSize() != tape()->maximumSize());
    }

    void f3OpensAndClosesWithoutACharacterOrTheFocus_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("calculator has the keys") << false;
        QTest::newRow("comments are edited") << true;
    }
    void f3OpensAndClosesWithoutACharacterOrTheFocus() {
        QFETCH(bool, editing);
        type("7");
        QWidget* focus = equals();
        if (editing) {
            key(Qt::Key_F2);
            QVERIFY(!w->ops().keyPreview());
            focus = c().box(1);
            focus->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focus);
        }
        const EngineState before = w->calculator().state();
        key(Qt::Key_F3);
        QTRY_VERIFY(tape() != nullptr && tape()->isVisible());
        // Shown without being activated (where the platform lets a window decide).
        QVERIFY(tape()->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(w->focusWidget(), focus);
        QCOMPARE(readout(), QString("7."));
        QVERIFY(w->calculator().state() == before);
        if (editing) QCOMPARE(c().box(1)->text(), QString());
        key(Qt::Key_F3);
        QTRY_VERIFY(!tape()->isVisible());
        QCOMPARE(w->focusWidget(), focus);
        // Closed, the tape is kept: the next opening shows it again.
        if (editing) key(Qt::Key_F2);
        type("+1=");
        key(Qt::Key_F3);
        QTRY_VERIFY(tape()->isVisible());
        QTRY_COMPARE(Rows(tape()), QStringList({"7 +", "7 *", "1 =", "8 *"}));
    }

    void copiesSelectedLinesAllLinesAndClears() {
        type("12+3=");
        key(Qt::Key_F3);
        QTRY_VERIFY(tape() && tape()->isVisible());
        TapeList* list = tape()->list();
        list->selectionModel()->select(tape()->model()->index(3), QItemSelectionModel::Select);
        list->selectionModel()->select(tape()->model()->index(0), QItemSelectionModel::Select);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12 +\n15 *"));
        QTest::mouseClick(tape()->copyAllButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12 +\n12 *\n3 =\n15 *"));
        QTest::mouseClick(tape()->clearButton(), Qt::LeftButton);
        QCOMPARE(tape()->model()->rowCount(), 0);
        // Only the tape is cleared.
        QCOMPARE(readout(), QString("15."));
        type("+1=");
        QTRY_COMPARE(Rows(tape()), QStringList({"15 +", "1 =", "16 *"}));
    }

    void doubleClickAndEnterPasteALinesNumber() {
        MessageCloser closer;
        type("12+3=");
        w->ops().ShowTape(true);
        QTRY_VERIFY(tape()->isVisible());
        TapeList* list = tape()->list();
        const QRect first = list->visualRect(tape()->model()->index(0));
        // An item view takes a double click as the second press of two.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(readout(), QString("12."));
        QTRY_COMPARE(Rows(tape()).last(), QString("12 貼付"));
        list->setFocus();
        list->setCurrentIndex(tape()->model()->index(3));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(readout(), QString("15."));
        // As a paste of it: the paste's checks, in the radix of now.
        type("h");
        list->setCurrentIndex(tape()->model()->index(0));
        list->setFocus();
        const QString before = readout();
        QTest::keyClick(list, Qt::Key_Enter);
        QTRY_COMPARE(closer.boxes.size(), std::size_t(0));  // "12" is a hexadecimal number too
        QCOMPARE(readout(), QString("12."));
        type("d");
        QVERIFY(before != readout());
    }

    void refusesADecimalLineInHexadecimalMode() {
        MessageCloser closer;
        type("1.5+1=h");
        w->ops().ShowTape(true);
        QTRY_VERIFY(tape()->isVisible());
        tape()->list()->setFocus();
        tape()->list()->setCurrentIndex(tape()->model()->index(0));  // "1.5 +"
        QTest::keyClick(tape()->list(), Qt::Key_Return);
        QTRY_COMPARE(closer.boxes.size(), std::size_t(1));
        QCOMPARE(closer.boxes[0].text, QString("数字異常です。"));
        QCOMPARE(readout(), QString("2."));
        QTRY_COMPARE(Rows(tape()).last(), QString("数字異常"));
    }

    void newestLineStaysInViewUnlessScrolledUp() {
        key(Qt::Key_F3);
        QTRY_VERIFY(tape() && tape()->isVisible());
        QScrollBar* bar = tape()->list()->verticalScrollBar();
        for (int i = 0; i < 40; ++i) type("1+");
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());
        bar->setValue(0);
        const int rows = tape()->model()->rowCount();
        type("2+");
        // Once the rows have followed the tape, the list is where the user left it.
        QTRY_COMPARE(tape()->model()->rowCount(), rows + 2);
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        type("3+");
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    void saysWhenOldLinesWereDroppedAndStillFollows() {
        key(Qt::Key_F3);
        QTRY_VERIFY(tape() && tape()->isVisible());
        QVERIFY(!tape()->droppedNote()->isVisible());
        // Each "1+" writes two lines: the number taken and the running result.
        TypeAtOnce("1+", Tape::kCapacity / 2 + 2);
        QTRY_COMPARE(tape()->model()->rowCount(), int(Tape::kCapacity));
        QTRY_VERIFY(tape()->droppedNote()->isVisible());
        QVERIFY(tape()->droppedNote()->text().contains("4"));
        // The note takes room from the list, and the newest line is still in view after it.
        type("2+");
        TapeList* list = tape()->list();
        const QString newest_line = QString::fromStdString(LineText(w->calculator().tape().back()));
        QTRY_COMPARE(Rows(tape()).last(), newest_line);
        const QModelIndex newest = tape()->model()->index(tape()->model()->rowCount() - 1);
        QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(newest)));
        QTest::mouseClick(tape()->clearButton(), Qt::LeftButton);
        QTRY_VERIFY(!tape()->droppedNote()->isVisible());
    }

    void aBurstBeyondTheCapacityEndsWithTheNewestLines() {
        type("1+");
        key(Qt::Key_F3);
        QTRY_VERIFY(tape() && tape()->isVisible());
        QTRY_COMPARE(tape()->model()->rowCount(), 2);
        // More lines in one turn of the event loop than the tape keeps: the rows follow once,
        // and lines dropped before they were ever shown are passed over.
        TypeAtOnce("2+", Tape::kCapacity + 4);
        TapeModel* model = tape()->model();
        const Tape& lines = w->calculator().tape();
        QCOMPARE(lines.dropped(), Tape::kCapacity + 10);
        // Until then the rows show the lines as they were, those the tape dropped too.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0).data(TapeModel::TextRole).toString(), QString("1 +"));
        QCOMPARE(model->index(1).data(TapeModel::TextRole).toString(), QString("1 *"));
        QTRY_COMPARE(model->rowCount(), int(Tape::kCapacity));
        QCOMPARE(model->index(0).data(TapeModel::TextRole).toString(),
                 QString::fromStdString(LineText(lines[0])));
        QCOMPARE(model->index(model->rowCount() - 1).data(TapeModel::TextRole).toString(),
                 QString::fromStdString(LineText(lines.back())));
        QCOMPARE(model->index(model->rowCount() - 1).data(TapeModel::TextRole).toString(),
                 QString::number(2 * (Tape::kCapacity + 4) + 1) + " *");
        // Cleared while the rows have yet to follow some dropped and new lines: they follow the
        // empty tape, and then the lines after it.
        TypeAtOnce("5+", 3);
        QTest::mouseClick(tape()->clearButton(), Qt::LeftButton);
        QCOMPARE(model->rowCount(), 0);
        Type(w->calculator(), "<Ctrl+A>");
        QTRY_COMPARE(Rows(tape()), QStringList({"AC"}));
    }

    void readsAsAListOfSpokenLines() {
        type("12+3=");
        w->ops().ShowTape(true);
        QTRY_VERIFY(tape()->isVisible());
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tape()->list());
        QVERIFY(list != nullptr);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QString("テープ"));
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            if (item->role() == QAccessible::ListItem) names << item->text(QAccessible::Name);
        }
        // Each ends in a space, so that a screen reader adds no full stop after a number.
        QCOMPARE(names, QStringList({"12 足す ", "結果 12 ", "3 イコール ", "結果 15 "}));
    }

    // A real drag from the tape to the labels and to other programs runs on an X server (the
    // display tests); here, what it carries and what the labels take from elsewhere.
    void rowsOfferTheirNumberAsTextAndMarksNothing() {
        type("12+3=");
        key(Qt::Key_A, Qt::ControlModifier);  // AC, a mark without a number
        key(Qt::Key_F3);
        QTRY_VERIFY(tape() && tape()->isVisible());
        TapeModel* model = tape()->model();
        QTRY_COMPARE(Rows(tape()).last(), QString("AC"));
        const std::unique_ptr<QMimeData> number(model->mimeData({model->index(3)}));
        QVERIFY(number != nullptr);
        QCOMPARE(number->text(), QString("15"));
        QVERIFY(model->flags(model->index(3)) & Qt::ItemIsDragEnabled);
        const QModelIndex mark = model->index(model->rowCount() - 1);
        QVERIFY(!(model->flags(mark) & Qt::ItemIsDragEnabled));
        QCOMPARE(model->mimeData({mark}), nullptr);
    }

    void aTextDropFromElsewhereIsRefused() {
        type("7");
        QMimeData mime;
        mime.setText("99");
        const QPointF at(5, 5);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(c().label(Label::Readout), &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(c().label(Label::Readout), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(readout(), QString("7."));
    }

    void rightClickMenusOfTheDisplayAndAMemory() {
        MessageCloser closer;
        type("12+3=");
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                c().label(Label::Readout)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(c().label(Label::Readout), &click);
        QTRY_VERIFY(OpenMenu() != nullptr);
        QCOMPARE(Items(OpenMenu()),
                 QStringList({"コピー(&C)", "貼り付け(&P)", "テープを表示(&T)"}));
        OpenMenu()->actions()[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("15"));
        OpenMenu()->close();

        QGuiApplication::clipboard()->setText("0.5");
        QApplication::sendEvent(c().label(Label::Readout), &click);
        QTRY_VERIFY(OpenMenu() != nullptr);
        OpenMenu()->actions()[1]->trigger();
        QCOMPARE(readout(), QString("0.5"));
        OpenMenu()->close();

        QContextMenuEvent on_memory(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    c().label(MemoryLabel(1))->mapToGlobal(QPoint(5, 5)));
        key(Qt::Key_U, Qt::ControlModifier);  // memory 1 takes 0.5
        QApplication::sendEvent(c().label(MemoryLabel(1)), &on_memory);
        QTRY_VERIFY(OpenMenu() != nullptr);
        QCOMPARE(Items(OpenMenu()), QStringList({"コピー(&C)", "テープを表示(&T)"}));
        QGuiApplication::clipboard()->clear();
        OpenMenu()->actions()[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.5"));
        OpenMenu()->actions()[1]->trigger();
        OpenMenu()->close();
        QTRY_VERIFY(tape() && tape()->isVisible());
        // "Show tape" gives the tape the focus, on its newest line.
        QTRY_COMPARE(QApplication::focusWidget(), tape()->list());
        QCOMPARE(tape()->list()->currentIndex().row(), tape()->model()->rowCount() - 1);
    }

    void menuKeysOpenTheDisplaysMenuAndDownReturnChoosesTheFirstItem_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menuKeysOpenTheDisplaysMenuAndDownReturnChoosesTheFirstItem() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        type("12+3=");
        this->key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(OpenMenu() != nullptr);
        QMenu* menu = OpenMenu();
        QCOMPARE(menu->objectName(), QString("ReadoutMenu"));
        // Below the display.
        QVERIFY(menu->geometry().top() >= c().label(Label::Readout)->mapToGlobal(QPoint(0, 0)).y());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(OpenMenu() == nullptr);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("15"));
        QTRY_COMPARE(QApplication::focusWidget(), equals());
        // The calculator has its keys again.
        type("+1=");
        QCOMPARE(readout(), QString("16."));
    }

    void aCommentBoxKeepsItsOwnMenuKeyWhileEdited() {
        key(Qt::Key_F2);
        c().box(1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), c().box(1));
        key(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(OpenMenu() != nullptr);
        // The line edit's own menu, with its undo and select-all items.
        QVERIFY(OpenMenu()->objectName() != "ReadoutMenu");
        QVERIFY(OpenMenu()->actions().size() > 3);
        OpenMenu()->close();
        // Elsewhere the display's menu, also while comments are edited.
        c().button(Control::Comment3D)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), c().button(Control::Comment3D));
        key(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(OpenMenu() != nullptr);
        QCOMPARE(OpenMenu()->objectName(), QString("ReadoutMenu"));
    }

    void readoutTooltipNamesTheMenuAndTheTape() {
        const QString tip = c().label(Label::Readout)->toolTip();
        QVERIFY2(tip.contains("F3") && tip.contains("テープ"), qPrintable(tip));
        QVERIFY2(tip.contains("Shift+F10") && tip.contains("Menu"), qPrintable(tip));
    }
};

QTEST_MAIN(TapeWindowTest)
#include "tape_window_test.moc"
