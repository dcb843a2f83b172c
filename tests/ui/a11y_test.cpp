// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology learns from the real main window, on the offscreen platform (which
// delivers no accessibility events; scripts/a11y-tree and the Orca test check those on the real
// bus): what the notification says after each key, the number labels' texts, the comment boxes'
// state, the controls a size cuts off, and the names that must differ.
#include <QAbstractButton>
#include <QAccessible>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <memory>

#include "ui/a11y/announcements.h"
#include "ui/main_window.h"
#include "window_fixture.h"

using namespace tabulo;
using namespace tabulo::ui;

namespace {

// Typed through key preview as a user types: characters, and Ctrl+letter as "^u".
void Type(QWidget* target, const QString& keys) {
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i] == '^' && i + 1 < keys.size()) {
            const int letter = keys[++i].toUpper().unicode();
            QTest::keyClick(target, static_cast<Qt::Key>(letter), Qt::ControlModifier);
        } else {
            QTest::keyClicks(target, QString(keys[i]));
        }
        QCoreApplication::processEvents();  // as between two keys a user types
    }
}

}  // namespace

class A11yTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    QList<QWidget*> notices() { return c().canvas->findChildren<QWidget*>("Notice"); }
    // What the notification that shows says. Its name ends in one space, which keeps Orca from
    // adding a full stop of its own after a letter or digit; that space is left off here.
    QString noticeSays() {
        for (QWidget* n : notices()) {
            if (!n->isVisible()) continue;
            const QString name = of(n)->text(QAccessible::Name);
            if (!name.endsWith(u' ') || name.endsWith(u"  ")) return "(no single space) " + name;
            return name.chopped(1);
        }
        return {};
    }
    // How many times a notification was shown, from now on.
    struct ShowCount : QObject {
        explicit ShowCount(const QList<QWidget*>& notices) {
            for (QWidget* n : notices) n->installEventFilter(this);
        }
        int shown = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) ++shown;
            return false;
        }
    };
    // Waits out the pause after which the next announcement is shown at once.
    static void Pause() { QTest::qWait(Presenter::kQuietMs + 50); }
    QString equalsSays() { return of(equals())->text(QAccessible::Description); }

private slots:
    void init() {
        QVERIFY(openWindow());
        QTRY_COMPARE(noticeSays(), QString("0"));  // what the window opens with
        Pause();
    }
    void cleanup() { w.reset(); }

    void theNotificationSaysWhatEachKeyDid_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("said");
        QTest::newRow("a result") << "12+3="
                                  << "15";
        QTest::newRow("a hexadecimal result") << "hFF"
                                              << "FF";
        QTest::newRow("store") << "15^u"
                               << "メモリ1に記憶しました";
        QTest::newRow("recall, with the new display") << "15^u^au"
                                                      << "メモリ1を呼び出しました 15";
        QTest::newRow("recall of the shown number") << "15^uu"
                                                    << "メモリ1を呼び出しました 15";
        QTest::newRow("a result equal to the display") << "4/2="
                                                       << "2";
        QTest::newRow("equals again") << "2+3=="
                                      << "5";
        QTest::newRow("to hexadecimal, with the new display") << "15h"
                                                              << "16進モード F";
        QTest::newRow("back to decimal") << "hFd"
                                         << "10進モード 15";
        QTest::newRow("a size") << "^g"
                                << "標準サイズ";
        QTest::newRow("the menu bar") << "^b"
                                      << "メニューバー非表示";
    }
    // The last key is typed after a pause, so that what it says is its own.
    void theNotificationSaysWhatEachKeyDid() {
        QFETCH(QString, keys);
        QFETCH(QString, said);
        const qsizetype last = keys.size() > 1 && keys[keys.size() - 2] == u'^' ? 2 : 1;
        Type(equals(), keys.chopped(last));
        Pause();
        Type(equals(), keys.right(last));
        QTRY_COMPARE(noticeSays(), said);
        QCOMPARE(QApplication::focusWidget(), equals());
        // The "=" key keeps its own description; announcements do not live in it.
        QCOMPARE(equalsSays(), QString("イコール"));
    }

    // Each announcement after a pause shows a notification afresh, the same text again included,
    // and they lie in a status bar, which takes neither room nor the focus.
    void everyAnnouncementShowsANotificationAgain() {
        QCOMPARE(notices().size(), 2);
        for (QWidget* n : notices()) {
            QCOMPARE(of(n)->role(), QAccessible::Notification);
            QCOMPARE(of(n->parentWidget())->role(), QAccessible::StatusBar);
            QCOMPARE(n->focusPolicy(), Qt::NoFocus);
            QVERIFY(n->size().isEmpty());
        }
        Type(equals(), "2=");
        QTRY_COMPARE(noticeSays(), QString("2"));
        Pause();
        ShowCount count(notices());
        Type(equals(), "=");
        QTRY_COMPARE(count.shown, 1);
        QCOMPARE(noticeSays(), QString("2"));
        Pause();
        Type(equals(), "=");
        QTRY_COMPARE(count.shown, 2);
        int visible = 0;
        for (QWidget* n : notices()) visible += n->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
    }

    // Keys that come faster than the pause: the first is said at once, then nothing until the
    // keys stop, and then the display as it finally stands, once. A burst that ends where it
    // started says nothing more. (The display's text events keep the same pace; the offscreen
    // platform delivers none, and the Orca test counts them.)
    void aBurstOfKeysIsSaidAtItsEnd_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("a sum") << "1+1+1+1+1+1+1+1+1=" << 2 << "9";
        QTest::newRow("back where it started") << "5+0=" << 1 << "5";
        QTest::newRow("a store in it") << "7^u+8" << 2 << "メモリ1に記憶しました 8";
    }
    void aBurstOfKeysIsSaidAtItsEnd() {
        QFETCH(QString, keys);
        QFETCH(int, shown);
        QFETCH(QString, said);
        ShowCount count(notices());
        Type(equals(), keys);
        QCOMPARE(count.shown, 1);  // the first key's
        QTest::qWait(Presenter::kQuietMs / 2);
        QCOMPARE(count.shown, 1);  // the quiet is counted from the last key
        QTRY_COMPARE(count.shown, shown);
        QCOMPARE(noticeSays(), said);
        Pause();
        QCOMPARE(count.shown, shown);
    }

    // Asked for, the status bar reads as the display's number, as the copy icon gives it, so a
    // screen reader's read-status-bar command says the number at any time.
    // A click into a comment box says which it is and what it holds, and that it is read-only
    // while the calculator has the keys: a screen reader says little of a focus a click moves.
    void aClickIntoACommentBoxSaysWhichAndWhat() {
        QTest::mouseClick(c().box(3), Qt::LeftButton);
        QTRY_COMPARE(noticeSays(), QString("メモリ3のコメント 空 読み取り専用"));
        QTest::keyClick(equals(), Qt::Key_F2);  // comments are edited
        QTRY_COMPARE(noticeSays(), QString("コメント編集オン"));
        c().box(4)->setText("税込");
        QTest::mouseClick(c().box(4), Qt::LeftButton);
        QTRY_COMPARE(noticeSays(), QString("メモリ4のコメント 税込"));
    }

    // A menu says its name as it opens, at once, before a screen reader names its first item.
    void aMenuSaysItsNameAsItOpens() {
        c().menu(Control::TopMenuSize)->popup(w->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(noticeSays(), QString("サイズ メニュー"));
        c().menu(Control::TopMenuSize)->close();
        QTest::keyClick(equals(), Qt::Key_Menu);
        QTRY_COMPARE(noticeSays(), QString("表示 メニュー"));
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void theStatusBarReadsAsTheDisplaysNumber() {
        QAccessibleInterface* status = of(notices()[0]->parentWidget());
        QCOMPARE(status->text(QAccessible::Name), QString("0"));
        Type(equals(), "1.5");
        QCOMPARE(status->text(QAccessible::Name), QString("1.5"));
        Type(equals(), "+2=");
        QCOMPARE(status->text(QAccessible::Name), QString("3.5"));
        Type(equals(), "h");
        QCOMPARE(status->text(QAccessible::Name), QString("3"));
    }

    void nothingIsSaidBeforeTheWindowIsShown() {
        MainWindow hidden;
        QCoreApplication::processEvents();
        const auto notices = hidden.controls().canvas->findChildren<QWidget*>("Notice");
        QCOMPARE(notices.size(), 2);
        for (QWidget* n : notices) QVERIFY(!n->isVisibleTo(&hidden));
    }

    void numberLabelsOfferTheirTextOnly() {
        Type(equals(), "hFF^u");
        for (NumberLabel* label : {c().label(Label::Readout), c().label(MemoryLabel(1))}) {
            QAccessibleInterface* a = of(label);
            QVERIFY(a->valueInterface() == nullptr);
            QVERIFY(a->textInterface() != nullptr);
            QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()),
                     QString("FF."));
            QVERIFY(a->actionInterface() == nullptr ||
                    a->actionInterface()->actionNames().isEmpty());
            QVERIFY(a->state().readOnly);
            // Inside the label, in order, as a review of the screen finds them.
            const QRect first = a->textInterface()->characterRect(0);
            const QRect last = a->textInterface()->characterRect(2);
            QVERIFY(a->rect().contains(first));
            QVERIFY(a->rect().contains(last));
            QVERIFY(first.left() < last.left());
        }
        QCOMPARE(of(c().label(MemoryLabel(2)))->textInterface()->text(0, 2), QString("0."));
    }

    // A fitted text's characters lie where the smaller size draws them, and the left part that a
    // "…" stands for lies nowhere.
    void characterPlacesFollowWhatIsDrawn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("marked");
        QTest::newRow("14 characters, fitted") << "9989999999001." << false;
        QTest::newRow("30 characters, behind a marker") << "12345678901234567890123456789." << true;
    }
    void characterPlacesFollowWhatIsDrawn() {
        QFETCH(QString, text);
        QFETCH(bool, marked);
        c().label(MemoryLabel(1))->setNumber(text);
        const QString shown = c().label(MemoryLabel(1))->shownText();
        QCOMPARE(shown.startsWith(QString::fromUtf8("…")), marked);
        const int hidden = marked ? int(text.size() - shown.size() + 1) : 0;
        QAccessibleTextInterface* t = of(c().label(MemoryLabel(1)))->textInterface();
        const QRect label = of(c().label(MemoryLabel(1)))->rect();
        const int n = t->characterCount();
        QCOMPARE(n, int(text.size()));
        for (int i = 0; i < hidden; ++i)
            QVERIFY2(t->characterRect(i).isEmpty(), qPrintable(QString::number(i)));
        const QRect first = t->characterRect(hidden);
        const QRect last = t->characterRect(n - 1);
        QVERIFY(label.contains(first));
        QVERIFY(label.contains(last));
        QVERIFY(first.left() < last.left());
        QVERIFY(last.right() - first.left() < label.width());
    }

    void commentBoxesAreReadOnlyWhileEditingIsOff() {
        for (bool editing : {false, true, false}) {
            for (QLineEdit* box : c().boxes()) {
                QAccessibleInterface* a = of(box);
                QCOMPARE(a->state().readOnly, !editing);
                QCOMPARE(a->state().editable, editing);
                QCOMPARE(a->editableTextInterface() != nullptr, editing);
            }
            QTest::mouseClick(c().button(Control::Comment3D), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(noticeSays(), QString("コメント編集オン"));  // the last click: on again
        c().box(1)->setText("税込");
        QCOMPARE(of(c().box(1))->textInterface()->text(0, 2), QString("税込"));
        QTest::mouseClick(c().button(Control::Value3D),
                          Qt::LeftButton);  // clear-all ends editing too
        QVERIFY(of(c().box(1))->state().readOnly);
    }

    // A comment longer than its box is scrolled inside the box's frame: its characters are
    // reported where the box draws them, the last one at the right end of the box, and with the
    // caret back at the start the first one at its left end.
    void aLongCommentsCharactersLieWhereTheBoxDrawsThem() {
        QLineEdit* box = c().box(1);
        const QString text = QString::fromUtf8("税込価格の合計から送料と手数料を引いた残りの金額");
        box->setText(text);
        QVERIFY(box->fontMetrics().horizontalAdvance(text) > 2 * box->width());
        QAccessibleInterface* a = of(box);
        QAccessibleTextInterface* t = a->textInterface();
        const int n = t->characterCount();
        QCOMPARE(n, int(text.size()));
        for (int caret : {n, 0}) {
            box->setCursorPosition(caret);
            const QImage image = box->grab().toImage();  // scrolls the text as drawn
            // The box's ink: the columns inside its frame that hold dark pixels, in the box's
            // coordinates.
            const qreal ratio = image.devicePixelRatio();
            const QRect inner = box->contentsRect().adjusted(2, 2, -2, -2);
            int first = -1, last = -1;
            for (int x = int(inner.left() * ratio); x < int((inner.right() + 1) * ratio); ++x) {
                for (int y = int(inner.top() * ratio); y < int((inner.bottom() + 1) * ratio); ++y) {
                    if (qGray(image.pixel(x, y)) < 110) {
                        if (first < 0) first = int(x / ratio);
                        last = int(x / ratio);
                        break;
                    }
                }
            }
            QVERIFY(first >= 0);
            const QPoint origin = box->mapToGlobal(QPoint(0, 0));
            const QRect head = t->characterRect(0).translated(-origin);
            const QRect tail = t->characterRect(n - 1).translated(-origin);
            qInfo() << "caret" << caret << "box" << box->rect() << "ink" << first << last << "first"
                    << head << "last" << tail;
            if (caret == n) {
                QVERIFY(a->rect().contains(t->characterRect(n - 1)));
                QVERIFY(std::abs(tail.right() - last) <= 3);
                QVERIFY(head.right() < 0);
            } else {
                QVERIFY(a->rect().contains(t->characterRect(0)));
                QVERIFY(std::abs(head.left() - first) <= 3);
                QVERIFY(tail.left() > box->width());
            }
        }
    }

    // Tab into a box selects nothing, so assistive technology hears of the focus first.
    void tabIntoACommentBoxSelectsNothing() {
        QTest::mouseClick(c().button(Control::Comment3D), Qt::LeftButton);
        c().box(1)->setText("税込");
        c().box(2)->setText("送料");
        c().box(1)->setFocus(Qt::TabFocusReason);
        QVERIFY(c().box(1)->hasFocus());
        QVERIFY(!c().box(1)->hasSelectedText());
        QTest::keyClick(c().box(1), Qt::Key_Tab);
        QVERIFY(c().box(2)->hasFocus());
        QVERIFY(!c().box(2)->hasSelectedText());
        QTest::keyClick(c().box(2), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(c().box(1)->hasFocus());
        QVERIFY(!c().box(1)->hasSelectedText());
    }

    void whatASizeCutsOffIsNotShowing_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("cut");
        QTest::newRow("super-mini") << "^s" << QStringList{"Readout", "Picture1"}
                                    << QStringList{"Operator(4)", "Number(7)", "Text1"};
        QTest::newRow("mini") << "^l" << QStringList{"Readout", "Operator(4)", "Dec"}
                              << QStringList{"Image1", "M1", "Frame3D1", "Memory1", "Comment3D"};
        QTest::newRow("without comments") << "^k" << QStringList{"Memory6", "Value3D", "Frame3D1"}
                                          << QStringList{"Comment3D", "Text6"};
        QTest::newRow("maximum again")
            << "^k^f" << QStringList{"Comment3D", "Text6", "Memory1"} << QStringList{};
    }
    void whatASizeCutsOffIsNotShowing() {
        QFETCH(QString, size);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, cut);
        Type(equals(), size);
        for (const QString& name : shown) {
            auto* widget = c().canvas->findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QVERIFY2(!of(widget)->state().offscreen, qPrintable(name));
            QVERIFY2(!of(widget)->state().invisible, qPrintable(name));
        }
        for (const QString& name : cut) {
            auto* widget = c().canvas->findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QVERIFY2(of(widget)->state().offscreen, qPrintable(name));
            QVERIFY2(of(widget)->state().invisible, qPrintable(name));
        }
    }

    void namesAndRolesThatMustDiffer() {
        QCOMPARE(of(c().button(Control::Number, 12))->text(QAccessible::Name), QString("C"));
        QCOMPARE(of(c().button(Control::CancelEntry))->text(QAccessible::Name),
                 QString("入力クリア"));
        QCOMPARE(of(c().frame(Control::Frame3D1))->role(), QAccessible::Grouping);
        QCOMPARE(of(c().frame(Control::Frame3D1))->text(QAccessible::Name), QString("メモリ"));
        // A key's name is its own, given once: a caption changed afterwards does not change it.
        const struct {
            QAbstractButton* key;
            const char* name;
        } keys[] = {{c().button(Control::Cancel), "AC"},
                    {c().button(Control::Decimal), "."},
                    {equals(), "="},
                    {c().button(Control::CancelEntry), "入力クリア"}};
        for (const auto& [key, name] : keys) {
            const QString caption = key->text();
            key->setText("CA");
            QCOMPARE(of(key)->text(QAccessible::Name), QString::fromUtf8(name));
            key->setText(caption);
        }
        // The accessibility bus reports the application's language from the default locale.
        QCOMPARE(QLocale().name(), QString("ja_JP"));
    }

    // The program's own menu items are named without their access-key parenthesis; a menu of
    // Qt's own or of another library in the process keeps Qt's interface for its items.
    void onlyTheProgramsMenuItemsGetItsInterface() {
        QAction* own = c().menu(Control::TopMenuSize)->menuAction();
        QMenu other;
        other.addAction(own->text());
        QCOMPARE(of(own)->text(QAccessible::Name), QString("サイズ"));
        // Qt's own item, made by its menu's interface.
        QAccessibleInterface* foreign = of(&other)->child(0);
        QVERIFY(foreign != nullptr);
        // Qt takes out the first "&" alone, and keeps the access-key parenthesis.
        QCOMPARE(foreign->text(QAccessible::Name), QString::fromUtf8("ｻｲｽﾞ(S&ｻ)"));
    }

    void pressingAKeyThroughItsActionClicksIt() {
        QAccessibleActionInterface* seven = of(c().button(Control::Number, 7))->actionInterface();
        QVERIFY(seven->actionNames().contains(QAccessibleActionInterface::pressAction()));
        seven->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(c().label(Label::Readout)->text(), QString("7."));
        QTRY_COMPARE(noticeSays(), QString("7"));
    }
};

QTEST_MAIN(A11yTest)
#include "a11y_test.moc"
