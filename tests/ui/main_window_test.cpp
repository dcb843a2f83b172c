// The real main window, on the offscreen platform: layout, start-up, keyboard, sizes, menus,
// drops and the icons.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "ui/about_window.h"
#include "ui/help_viewer.h"
#include "ui/key_preview.h"
#include "ui/layout.h"
#include "ui/main_window.h"

using namespace tabulo;
using namespace tabulo::ui;

namespace {

// Closes every message box as it opens, as a user pressing OK would, and notes what it said.
class MessageCloser : public QObject {
public:
    MessageCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + "|" + box->text() + "|" +
                            QString::number(int(box->icon()));
                box->accept();
            }
        });
        timer_.start(5);
    }
    QStringList seen;

private:
    QTimer timer_;
};

QString Text(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

void DropOnto(NumberLabel* target, Label source, const QByteArray& data) {
    QMimeData mime;
    mime.setData(NumberLabel::kMimeType, data);
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    Q_UNUSED(source);
}

// A double click as the platform delivers it: press, release, double click, release.
void DoubleClick(QWidget* target) {
    const QPoint at(10, 10);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), target->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dbl);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> w;
    const Controls& c() { return w->controls(); }
    QString readout() { return c().Readout->text(); }

private slots:
    void init() {
        QGuiApplication::clipboard()->clear();
        w = std::make_unique<MainWindow>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() { w.reset(); }

    void startUpStateAndLayout() {
        QCOMPARE(w->windowTitle(), QString("Tabulo[D]"));
        QCOMPARE(w->objectName(), QString("Calculator"));
        QCOMPARE(readout(), QString("0."));
        for (auto* m : c().Memory) QCOMPARE(m->text(), QString("0."));
        for (auto* t : c().Text) QCOMPARE(t->text(), QString());
        QVERIFY(c().Dec->isChecked());
        QVERIFY(!c().Hexa->isChecked());
        QCOMPARE(w->ops().outerWidth(), std::int16_t(6970));
        QCOMPARE(w->ops().OuterHeight(), std::int16_t(4070));
        QCOMPARE(w->width(), 459);
        QCOMPARE(w->height(), 230 + w->menuBar()->sizeHint().height());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(c().Readout->dragMode(), DragMode::Automatic);
        QVERIFY(!w->windowIcon().isNull());
        QCOMPARE(w->geometry().topLeft(), QPoint(78, 117));  // the client area at 1170, 1755
        for (QLineEdit* box : c().Text) QVERIFY(!box->acceptDrops());

        struct Expect {
            const char* name;
            QRect place;  // pixels in its parent
            const char* text;
            double points;
            bool bold;
        };
        const Expect controls[] = {
            {"Readout", {0, 0, 129, 25}, "0.", 13.5, true},
            {"Number(7)", {0, 32, 32, 32}, "7", 13.5, true},
            {"Number(10)", {96, 32, 32, 32}, "A", 13.5, true},
            {"Operator(2)", {128, 32, 32, 32}, "X", 13.5, true},
            {"Operator(0)", {128, 64, 32, 32}, "/", 13.5, true},
            {"Percent", {128, 96, 32, 32}, "%", 13.5, true},
            {"Number(0)", {0, 128, 64, 32}, "0", 13.5, true},
            {"Decimal", {64, 128, 32, 32}, ".", 13.5, true},
            {"Operator(3)", {128, 128, 32, 32}, "-", 13.5, true},
            {"Cancel", {0, 160, 64, 32}, "AC", 13.5, true},
            {"CancelEntry", {64, 160, 32, 32}, "C", 13.5, true},
            {"Number(14)", {96, 160, 32, 32}, "E", 13.5, true},
            {"Operator(1)", {128, 160, 32, 32}, "+", 13.5, true},
            {"Number(15)", {96, 192, 32, 32}, "F", 13.5, true},
            {"Operator(4)", {128, 192, 32, 32}, "=", 13.5, true},
            {"Dec", {0, 192, 49, 33}, "Dec", 9.75, true},
            {"Hexa", {48, 192, 48, 33}, "Hex", 9.75, true},
            {"M1", {176, 40, 33, 25}, "M1", 13.49, false},
            {"Command3D1", {208, 40, 33, 25}, "RM", 13.49, false},
            {"M6", {176, 200, 33, 25}, "M6", 13.49, false},
            {"Command3D12", {208, 200, 33, 25}, "RM", 13.49, false},
            {"Memory1", {8, 8, 121, 25}, "0.", 13.5, true},
            {"Memory6", {8, 168, 121, 25}, "0.", 13.5, true},
            {"Text1", {376, 40, 81, 27}, "", 13.5, true},
            {"Text6", {376, 200, 81, 27}, "", 13.5, true},
            {"Value3D", {248, 8, 121, 25}, "Value(AC)", 13.49, true},
            {"Comment3D", {376, 8, 81, 25}, "Comment", 13.49, true},
            {"Frame3D1", {240, 32, 225, 201}, "", 0, false},
            {"Picture1", {128, 0, 33, 33}, "", 0, false},
            {"Image1", {184, 0, 32, 32}, "", 0, false},
        };
        for (const auto& e : controls) {
            auto* control = w->findChild<QWidget*>(e.name);
            QVERIFY2(control != nullptr, e.name);
            QCOMPARE(control->geometry(), e.place);
            QCOMPARE(Text(control), QString::fromUtf8(e.text));
            if (e.points > 0) {
                QCOMPARE(control->font().pointSizeF(), e.points);
                QCOMPARE(control->font().bold(), e.bold);
            }
        }
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(c().Memory[std::size_t(n - 1)]->parentWidget(), c().Frame3D1);
        }
        QCOMPARE(w->findChild<QWidget*>("Command3D10"), c().Recall[3]);
        QCOMPARE(c().Readout->palette().color(QPalette::Window), QColor(255, 255, 128));
        QCOMPARE(c().Readout->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(c().Cancel->palette().color(QPalette::Button), QColor(128, 0, 0));
        QCOMPARE(c().CancelEntry->palette().color(QPalette::Button), QColor(128, 0, 0));
        QCOMPARE(c().Number[5]->palette().color(QPalette::Button),
                 QApplication::palette().color(QPalette::Base));
        QCOMPARE(c().Text[0]->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
        QCOMPARE(c().canvas->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
    }

    void menusAsListed() {
        const QList<QAction*> top = w->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QString("ｻｲｽﾞ(&S&ｻ)"));
        QCOMPARE(top[1]->text(), QString("ﾍﾙﾌﾟ(&H&ﾍ)"));
        QStringList size_items;
        for (QAction* a : c().TopMenuSize->actions()) {
            size_items << (a->isSeparator() ? "-" : a->text());
        }
        QCOMPARE(size_items, (QStringList{"ｽｰﾊﾟｰﾐﾆｻｲｽﾞ(&S&ｽ)", "ﾐﾆｻｲｽﾞ(&L&ﾐ)", "標準ｻｲｽﾞ(&G&ﾋ)",
                                          "ｺﾒﾝﾄ削除ｻｲｽﾞ(&K&ｺ)", "最大ｻｲｽﾞ(&F&ｻ)", "-",
                                          "ﾒﾆｭｰﾊﾞｰ非表示(&B&ﾒ)", "-", "終了(&E&ｼ)"}));
        QStringList help_items;
        for (QAction* a : c().TopMenuHelp->actions()) {
            help_items << (a->isSeparator() ? "-" : a->text());
        }
        QCOMPARE(help_items, (QStringList{"目次(&C&ｺ)...", "-", "Tabuloについて(&A&ｱ)..."}));
        for (QAction* a : {c().SuperMenu, c().MiniSaizeMenu, c().HalfMenu, c().CommentMenu}) {
            QVERIFY(!a->isChecked());
        }
        QVERIFY(c().GeneralSaizeMenu->isChecked());
        QVERIFY(!c().MenuBar->isCheckable());
    }

    void keysDriveTheCalculatorUntilCommentsAreEdited() {
        QLineEdit* box = c().Text[0];
        box->setFocus();
        QTest::keyClicks(box, "12+3=");
        QCOMPARE(readout(), QString("15."));
        QCOMPARE(box->text(), QString());
        QVERIFY(c().Operator[4]->hasFocus());

        QTest::mouseClick(c().Comment3D, Qt::LeftButton);
        QCOMPARE(c().Text[2]->palette().color(QPalette::Base), QColor(255, 255, 128));
        box->setFocus();
        QTest::keyClicks(box, "7+");
        QCOMPARE(box->text(), QString("7+"));
        QCOMPARE(readout(), QString("15."));

        QTest::mouseClick(c().Comment3D, Qt::LeftButton);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "9");
        QCOMPARE(box->text(), QString("7+"));  // the calculator has the keys again
        QCOMPARE(readout(), QString("9."));
    }

    void altKeysDoNothingButOpenMenus() {
        QTest::keyClicks(c().Operator[4], "12+3");
        QTest::keyClick(c().Operator[4], Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(readout(), QString("3."));  // the focused "=" was not pressed
        c().Text[0]->setFocus();
        QTest::keyClick(c().Text[0], Qt::Key_X, Qt::AltModifier);
        QCOMPARE(c().Text[0]->text(), QString());
        QCOMPARE(readout(), QString("3."));
    }

    void focusedButtonIsNeverPressedByAKey() {
        c().Cancel->setFocus();
        QTest::keyClicks(c().Cancel, "5");
        QTest::keyClick(c().Operator[4], Qt::Key_Space);
        QTest::keyClick(c().Operator[4], Qt::Key_Return);
        QCOMPARE(readout(), QString("5."));  // space does nothing; Enter is the = key
        QTest::keyClick(c().Operator[4], Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(readout(), QString("5."));  // Ctrl+C clears only an entry being typed
        QTest::keyClicks(c().Operator[4], "7");
        QTest::keyClick(c().Operator[4], Qt::Key_Escape);
        QCOMPARE(readout(), QString("0."));
    }

    void characterCodes() {
        struct Case {
            int key;
            Qt::KeyboardModifiers modifiers;
            QString text;
            int code;  // -1: none
        };
        const Case cases[] = {
            {Qt::Key_A, Qt::ControlModifier, "\x01", 1},
            {Qt::Key_Z, Qt::ControlModifier, "\x1a", 26},
            {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
            {Qt::Key_Return, Qt::NoModifier, "\r", 13},
            {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
            {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
            {Qt::Key_5, Qt::NoModifier, "5", '5'},
            {Qt::Key_5, Qt::KeypadModifier, "5", '5'},
            {Qt::Key_Asterisk, Qt::KeypadModifier, "*", '*'},
            {Qt::Key_Comma, Qt::KeypadModifier, ",", '.'},
            {Qt::Key_Comma, Qt::NoModifier, ",", ','},
            {Qt::Key_D, Qt::ShiftModifier, "D", 'D'},
            {Qt::Key_D, Qt::NoModifier, "d", 'd'},
            {Qt::Key_Space, Qt::NoModifier, " ", ' '},
            {Qt::Key_Tab, Qt::NoModifier, "\t", -1},
            {Qt::Key_Left, Qt::NoModifier, "", -1},
            {Qt::Key_F1, Qt::NoModifier, "", -1},
            {Qt::Key_Shift, Qt::ShiftModifier, "", -1},
            {Qt::Key_unknown, Qt::NoModifier, "あ", 0x3042},
            // Beyond 16 bits a character must not wrap onto Ctrl+K (U+2000B would give 11).
            {Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(U"\U0002000B"), -3},
        };
        for (const auto& k : cases) {
            QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers, k.text);
            const auto code = KeyPreview::CharacterCode(event);
            QCOMPARE(code ? int(*code) : -1, k.code);
        }
    }

    void sizesAndMenuBar() {
        const int bar = w->menuBar()->sizeHint().height();
        struct Step {
            QAction* action;
            int outer_width;
            int outer_height;
            QSize shown;
        };
        const Step steps[] = {
            {c().MenuBar, 6970, 3760, {459, 230}},
            {c().MiniSaizeMenu, 2480, 3760, {160, 230}},
            {c().MenuBar, 2480, 4070, {160, 230 + bar}},
            {c().SuperMenu, 2500, 1055, {161, 29 + bar}},
            {c().MenuBar, 2500, 745, {161, 29}},
            {c().HalfMenu, 3680, 3760, {240, 230}},
            {c().CommentMenu, 5640, 3760, {370, 230}},
            {c().GeneralSaizeMenu, 6970, 3760, {459, 230}},
        };
        for (const auto& s : steps) {
            s.action->trigger();
            QCOMPARE(int(w->ops().outerWidth()), s.outer_width);
            QCOMPARE(int(w->ops().OuterHeight()), s.outer_height);
            QCOMPARE(w->size(), s.shown);
        }
        QVERIFY(!w->menuBar()->isVisible());
        QVERIFY(c().GeneralSaizeMenu->isChecked());
        QVERIFY(!c().CommentMenu->isChecked());

        QTest::keyClick(c().Operator[4], Qt::Key_B, Qt::ControlModifier);
        QVERIFY(w->menuBar()->isVisible());
        QCOMPARE(int(w->ops().OuterHeight()), 4070);
        QTest::keyClick(c().Operator[4], Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(c().Readout->dragMode(), DragMode::Manual);
        QVERIFY(c().HalfMenu->isChecked());
    }

    void dropsBetweenLabelsOnlyFromThisProgram() {
        QTest::keyClicks(c().Operator[4], "42");
        DropOnto(c().Memory[4], Label::Readout, NumberLabel::DragData(Label::Readout));
        QCOMPARE(c().Memory[4]->text(), QString("42."));
        DropOnto(c().Memory[1], Label::Memory5, NumberLabel::DragData(Label::Memory5));
        QCOMPARE(c().Memory[1]->text(), QString("42."));
        QTest::keyClicks(c().Operator[4], "+");
        c().Memory[0]->setText("8.");
        DropOnto(c().Readout, Label::Memory1, NumberLabel::DragData(Label::Memory1));
        QTest::keyClicks(c().Operator[4], "=");
        QCOMPARE(readout(), QString("50."));

        // Another program cannot know this run's token.
        DropOnto(c().Memory[2], Label::Readout, "0:0");
        DropOnto(c().Memory[2], Label::Readout, "1");
        QCOMPARE(c().Memory[2]->text(), QString("0."));
    }

    void iconsCopyPasteAndExplainThemselves() {
        MessageCloser closer;
        QTest::keyClicks(c().Operator[4], "123");
        QTest::mouseClick(c().Picture1, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("123"));
        QGuiApplication::clipboard()->setText("77");
        QTest::mouseClick(c().Image1, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(readout(), QString("77."));

        QStringList order;
        connect(c().Image1, &IconLabel::clicked, this, [&order] { order << "click"; });
        connect(c().Image1, &IconLabel::doubleClicked, this, [&order] { order << "double"; });
        QGuiApplication::clipboard()->setText("5");
        DoubleClick(c().Image1);
        QTRY_COMPARE(order, (QStringList{"click", "double"}));
        QTRY_COMPARE(closer.seen.size(), 1);
        QCOMPARE(readout(), QString("5."));  // the click pasted
        QCOMPARE(closer.seen[0],
                 QString("Tabulo[D]|クリックでクリップボードからの貼り付けです。|%1")
                     .arg(int(QMessageBox::Information)));

        QGuiApplication::clipboard()->setText("ff");
        QTest::keyClick(c().Operator[4], Qt::Key_H);
        QTest::mouseClick(c().Image1, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE(closer.seen.size(), 2);
        QCOMPARE(closer.seen[1],
                 QString("Tabulo[H]|数字異常です。|%1").arg(int(QMessageBox::Question)));
    }

    void aboutWindowShowsHidesAndComesBack() {
        c().VerjonMenu->trigger();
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
        c().VerjonMenu->trigger();
        QCOMPARE(w->ops().aboutWindow(), about);
        QCOMPARE(about->pos(), moved);
        about->close();
        QTRY_VERIFY(w->ops().aboutWindow() == nullptr);
        c().VerjonMenu->trigger();
        AboutWindow* again = w->ops().aboutWindow();
        QVERIFY(again != nullptr);
        QVERIFY((again->pos() - centred).manhattanLength() <= 2);  // centred afresh
    }

    void assistiveTechnologySeesEveryControl() {
        struct Expect {
            QWidget* widget;
            const char* name;
            QAccessible::Role role;
        };
        const Expect expected[] = {
            {c().Readout, "表示", QAccessible::StaticText},
            {c().Picture1, "コピー", QAccessible::Button},
            {c().Image1, "貼り付け", QAccessible::Button},
            {c().Number[12], "C", QAccessible::Button},
            {c().Operator[2], "X", QAccessible::Button},
            {c().Cancel, "AC", QAccessible::Button},
            {c().Dec, "10進", QAccessible::RadioButton},
            {c().Memory[0], "メモリ1", QAccessible::StaticText},
            {c().Memory[5], "メモリ6", QAccessible::StaticText},
            {c().M[2], "メモリ3に記憶", QAccessible::Button},
            {c().Recall[3], "メモリ4を呼び出し", QAccessible::Button},
            {c().Text[1], "メモリ2のコメント", QAccessible::EditableText},
            {c().Value3D, "メモリをすべてクリア", QAccessible::Button},
            {c().Comment3D, "コメント編集", QAccessible::Button},
        };
        for (const auto& e : expected) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.widget);
            QVERIFY(a != nullptr);
            QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(e.name));
            QCOMPARE(a->role(), e.role);
        }
        // Every control has a name.
        for (QWidget* child : c().canvas->findChildren<QWidget*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(child->objectName()));
        }

        QAccessibleInterface* display = QAccessible::queryAccessibleInterface(c().Readout);
        QCOMPARE(display->text(QAccessible::Value), QString("0."));
        QTest::keyClicks(c().Operator[4], "12");
        QCOMPARE(display->text(QAccessible::Value), QString("12."));

        QAccessibleActionInterface* copy =
            QAccessible::queryAccessibleInterface(c().Picture1)->actionInterface();
        QVERIFY(copy != nullptr);
        QVERIFY(copy->actionNames().contains(QAccessibleActionInterface::pressAction()));
        copy->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString("12"));
    }

    void helpOpensAtItsContentsOrSaysWhyNot() {
        c().HelpMenu->trigger();
        HelpViewer* viewer = w->ops().helpViewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        const QString expected = QCoreApplication::applicationDirPath() + "/TBL.HLP";
        QCOMPARE(QString::fromStdString(w->calculator().HelpPath), expected);
        if (!QFile::exists(expected)) {
            QVERIFY(viewer->browser()->toPlainText().contains("ヘルプファイルを開けません"));
        }
        viewer->Open(3, "/nonexistent/TBL.HLP");
        QVERIFY(viewer->browser()->toPlainText().contains("/nonexistent/TBL.HLP"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
