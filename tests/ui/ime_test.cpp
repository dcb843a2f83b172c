// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with input-method events as an input method sends them, on the offscreen
// platform: an input method that commits as the focus moves, a composition left open when
// comment editing is switched off (by a click, a press, or a key) and its late second commit, a
// composition the input method committed itself before, commits while editing is off and on, and
// what the comment boxes answer when an input method asks whether they take its input.
#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/main_window.h"
#include "window_fixture.h"

using namespace tabulo;
using namespace tabulo::ui;

namespace {

void Commit(QObject* target, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

void Preedit(QObject* target, const QString& text) {
    QInputMethodEvent event(text, {});
    QCoreApplication::sendEvent(target, &event);
}

// Acts as an input method's context does when the focus leaves a control it composes in: while
// the control still has the focus it commits the composition, synchronously, and only then
// forgets it. Counts how deep the commits nest.
class CommitOnFocusMove : public QObject {
public:
    CommitOnFocusMove(QString composition) : composition_(std::move(composition)) {
        qApp->installEventFilter(this);
    }
    int commits = 0;
    int deepest = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusAboutToChange || composition_.isEmpty()) return false;
        if (depth_ >= 50) return false;  // an unbounded cycle, cut before the stack ends
        ++depth_;
        ++commits;
        deepest = std::max(deepest, depth_);
        Commit(watched, composition_);
        composition_.clear();
        --depth_;
        return false;
    }

private:
    QString composition_;
    int depth_ = 0;
};

// Counts the input-method events that reach a control itself.
class Arrivals : public QObject {
public:
    explicit Arrivals(QObject* target) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::InputMethod) ++count;
        return false;
    }
};

// Asks as an input method asks the focus object before it composes.
QVariant Ask(QObject* target, Qt::InputMethodQuery what) {
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImHints);
    QCoreApplication::sendEvent(target, &query);
    return query.value(what);
}

bool TakesInputMethod(QObject* target) { return Ask(target, Qt::ImEnabled).toBool(); }

}  // namespace

class ImeTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    void switchEditing() { QTest::mouseClick(c().button(Control::Comment3D), Qt::LeftButton); }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { w.reset(); }

    void keyPathNeverReentersItself_data() {
        QTest::addColumn<int>("start");  // the control with the focus: a box, or C
        QTest::addColumn<bool>("asCommit");
        QTest::newRow("key typed in a comment box") << 0 << false;
        QTest::newRow("key typed on the C key") << 1 << false;
        QTest::newRow("commit on the C key") << 1 << true;
    }
    void keyPathNeverReentersItself() {
        QFETCH(int, start);
        QFETCH(bool, asCommit);
        QWidget* focus =
            start == 0 ? static_cast<QWidget*>(c().box(1)) : c().button(Control::CancelEntry);
        focus->setFocus();
        QVERIFY(focus->hasFocus());
        CommitOnFocusMove input_method("1");
        if (asCommit) {
            Commit(focus, "5");
        } else {
            QTest::keyClick(focus, Qt::Key_5);
        }
        // The key moved the focus to "=", the input method committed as it left; that commit is
        // the key's own doing and is not typed as well.
        QCOMPARE(input_method.commits, 1);
        QCOMPARE(input_method.deepest, 1);
        QCOMPARE(readout(), QString("5."));
        QVERIFY(equals()->hasFocus());
        QCOMPARE(c().box(1)->text(), QString());
        QTest::keyClicks(equals(), "+3=");
        QCOMPARE(readout(), QString("8."));
    }

    void messageBoxOfADispatchedKeyGetsItsKeys() {
        // Keys typed while the key's message box is open go to the box, not to the calculator.
        bool box_took_enter = false;
        QTimer::singleShot(50, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
            QCoreApplication::sendEvent(equals(), &seven);
            Commit(equals(), "9");
            QTest::keyClick(box, Qt::Key_Return);
            box_took_enter = !box->isVisible();
            if (!box_took_enter) box->reject();
        });
        QTest::keyClicks(equals(), "5/0=");
        QVERIFY(box_took_enter);
        QCOMPARE(readout(), QString("0."));  // the division's AC ran; neither 7 nor 9 did
        QTest::keyClicks(equals(), "4");
        QCOMPARE(readout(), QString("4."));
    }

    void compositionLeftOpenGoesOnceIntoItsBox_data() {
        QTest::addColumn<bool>("focusMoves");        // clicked, or pressed without taking focus
        QTest::addColumn<bool>("commitsAgainLate");  // the input method sends it once more
        QTest::newRow("click; the input method commits once") << true << false;
        QTest::newRow("click; the input method commits again after") << true << true;
        QTest::newRow("pressed without a focus move") << false << false;
        QTest::newRow("pressed without a focus move; late commit") << false << true;
    }
    void compositionLeftOpenGoesOnceIntoItsBox() {
        QFETCH(bool, focusMoves);
        QFETCH(bool, commitsAgainLate);
        QLineEdit* box = c().box(1);
        switchEditing();
        box->setFocus();
        Arrivals arrivals(box);
        Preedit(box, "12+3=");
        QCOMPARE(arrivals.count, 1);  // drawn by the box, not taken by key preview

        if (focusMoves) {
            CommitOnFocusMove input_method("12+3=");
            switchEditing();
            QCOMPARE(input_method.commits, 1);
            QCOMPARE(box->text(), QString("12+3="));
        } else {
            c().button(Control::Comment3D)->click();  // as assistive technology presses it
            QVERIFY(box->hasFocus());
            // The offscreen platform has no input method to commit: the composition is dropped.
            QCOMPARE(box->text(), QString());
        }
        const QString in_box = box->text();
        QCOMPARE(w->ops().keyPreview(), true);
        if (commitsAgainLate) {
            Commit(QApplication::focusWidget(), "12+3=");
        }
        QCOMPARE(readout(), QString("0."));
        QCOMPARE(box->text(), in_box);
        QCOMPARE(box->inputMethodQuery(Qt::ImSurroundingText).toString(), in_box);

        // The calculator has the keys, and later commits are typed again.
        QTest::keyClicks(equals(), "7+");
        Commit(equals(), "8=");
        QCOMPARE(readout(), QString("15."));
        QCOMPARE(box->text(), in_box);
    }

    void compositionOpenWhenAKeySwitchesEditingOffEndsInItsBox() {
        // F2 switches editing off from the keyboard, the focus staying in the box: the box itself
        // sees its composition end, and what the input method sends of it later is dropped.
        QLineEdit* box = c().box(1);
        switchEditing();
        box->setFocus();
        Arrivals arrivals(box);
        Preedit(box, "12+3=");
        QTest::keyClick(box, Qt::Key_F2);
        QVERIFY(w->ops().keyPreview());
        QVERIFY(box->hasFocus());
        QCOMPARE(arrivals.count, 2);  // the composition, and its end
        Commit(box, "12+3=");
        QCOMPARE(readout(), QString("0."));
        QCOMPARE(box->text(), QString());
        Commit(box, "7");
        QCOMPARE(readout(), QString("7."));
    }

    void commitIntoABoxLeavesNothingToDropAfterEditing_data() {
        QTest::addColumn<bool>("focusMoves");  // "Comment" clicked, or pressed without focus
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("committed");
        QTest::newRow("kanji; click") << true << "かんじ"
                                      << "漢字";
        QTest::newRow("kanji; pressed") << false << "かんじ"
                                        << "漢字";
        QTest::newRow("the digit typed next; click") << true << "7"
                                                     << "7";
    }
    void commitIntoABoxLeavesNothingToDropAfterEditing() {
        // The input method committed what it composed, so nothing is open when editing is
        // switched off, and it has nothing to send again: every later commit is typed.
        QFETCH(bool, focusMoves);
        QFETCH(QString, composed);
        QFETCH(QString, committed);
        QLineEdit* box = c().box(1);
        switchEditing();
        box->setFocus();
        Preedit(box, composed);
        Commit(box, committed);
        QCOMPARE(box->text(), committed);
        // The input method's commit and the next click arrive as events of their own.
        QCoreApplication::processEvents();
        if (focusMoves) {
            CommitOnFocusMove input_method("");  // it has nothing open to commit
            switchEditing();
        } else {
            c().button(Control::Comment3D)->click();
        }
        QVERIFY(w->ops().keyPreview());
        Commit(equals(), "7");
        QCOMPARE(readout(), QString("7."));
        Commit(equals(), "8");
        QCOMPARE(readout(), QString("78."));
        QCOMPARE(box->text(), committed);
    }

    void commitsWhileEditingIsOffAreTyped_data() {
        QTest::addColumn<int>("target");  // 0: the "=" key, 1: a comment box
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII on =") << 0 << "12+3="
                                    << "15.";
        QTest::newRow("ASCII on a box") << 1 << "12+3="
                                        << "15.";
        QTest::newRow("full width on =") << 0 << "１２＋３＝"
                                         << "0.";
        QTest::newRow("full width on a box") << 1 << "１２＋３＝"
                                             << "0.";
        QTest::newRow("kanji and beyond 16 bits") << 1 << "漢字\U0001F600u"
                                                  << "0.";
    }
    void commitsWhileEditingIsOffAreTyped() {
        QFETCH(int, target);
        QFETCH(QString, commit);
        QFETCH(QString, shown);
        QWidget* to = target == 0 ? static_cast<QWidget*>(equals()) : c().box(1);
        to->setFocus();
        Arrivals arrivals(to);
        Preedit(to, commit);
        Commit(to, commit);
        QCOMPARE(arrivals.count, 0);  // nothing is drawn as a composition
        QCOMPARE(readout(), shown);
        QCOMPARE(c().box(1)->text(), QString());
        QCOMPARE(c().label(MemoryLabel(1))->text(),
                 QString("0."));  // "u" after the kanji recalled 0
        QCOMPARE(w->windowTitle(), QString("Tabulo[D]"));
    }

    void commitWhileEditingIsOnLandsInTheBox() {
        QLineEdit* box = c().box(3);
        switchEditing();
        box->setFocus();
        Arrivals arrivals(box);
        Preedit(box, "かんじ");
        Commit(box, "漢字");
        Preedit(box, "12+3=");
        Commit(box, "12+3=");
        QCOMPARE(arrivals.count, 4);
        QCOMPARE(box->text(), QString("漢字12+3="));
        QCOMPARE(readout(), QString("0."));
    }

    void boxesSayWhetherTheyTakeAnInputMethod() {
        for (QLineEdit* box : c().boxes()) {
            QVERIFY2(!TakesInputMethod(box), qPrintable(box->objectName()));
            QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
        }
        c().box(2)->setFocus();
        QCOMPARE(QGuiApplication::focusObject(), c().box(2));
        QVERIFY(!TakesInputMethod(QGuiApplication::focusObject()));
        // Other questions are still answered: where the candidate window would go.
        QVERIFY(Ask(c().box(2), Qt::ImCursorRectangle).toRect().isValid());

        c().button(Control::Comment3D)->click();
        QVERIFY(TakesInputMethod(QGuiApplication::focusObject()));
        QVERIFY(Ask(c().box(2), Qt::ImCursorRectangle).toRect().isValid());
        for (QLineEdit* box : c().boxes()) {
            QVERIFY2(TakesInputMethod(box), qPrintable(box->objectName()));
            QVERIFY(box->testAttribute(Qt::WA_InputMethodEnabled));
        }
        QVERIFY(!TakesInputMethod(equals()));

        c().button(Control::Comment3D)->click();
        QVERIFY(!TakesInputMethod(QGuiApplication::focusObject()));
    }
};

QTEST_MAIN(ImeTest)
#include "ime_test.moc"
