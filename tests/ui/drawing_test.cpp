// SPDX-License-Identifier: GPL-3.0-or-later
// What the window draws, checked on grabs of the real widgets: whole number texts inside their
// borders, whole menu captions, the clear keys' colour and the focus mark on "=". Run once at
// each device pixel ratio (QT_SCALE_FACTOR 1 and 2).
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "support/session.h"
#include "ui/fit.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/menu_captions.h"
#include "ui/pictures.h"
#include "ui/style.h"
#include "window_fixture.h"

using namespace tabulo;
using namespace tabulo::ui;

Q_DECLARE_METATYPE(QAction*)

namespace {

bool Dark(QRgb pixel) { return qGray(pixel) < 110; }

// The columns, in device pixels, that hold dark pixels between the label's top and bottom
// borders; the borders themselves are dark too and are part of the answer.
struct Ink {
    int first = -1;  // leftmost dark column strictly inside the borders, -1 if none
    int last = -1;
    int border_left = -1;   // the innermost column of the left border
    int border_right = -1;  // the innermost column of the right border
};

Ink InkOf(const QImage& image, int border) {
    Ink ink;
    ink.border_left = border - 1;
    ink.border_right = image.width() - border;
    for (int x = border; x < image.width() - border; ++x) {
        for (int y = border; y < image.height() - border; ++y) {
            if (Dark(image.pixel(x, y))) {
                if (ink.first < 0) ink.first = x;
                ink.last = x;
                break;
            }
        }
    }
    return ink;
}

double Luminance(QColor c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The width of a caption as the menu shows it: its access-key markers take no room.
int ShownWidth(const QFont& font, const QString& caption) {
    return QFontMetrics(font)
        .boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, caption)
        .width();
}

}  // namespace

class DrawingTest : public QObject, public WindowFixture {
    Q_OBJECT

    qreal ratio() const { return w->devicePixelRatioF(); }

    // A label's grab with its ink measured, after checking what the label keeps.
    Ink Drawn(NumberLabel* label) {
        const QImage image = label->grab().toImage();
        const int border = static_cast<int>(std::lround(label->lineWidth() * ratio()));
        return InkOf(image, border);
    }

private slots:
    void initTestCase() {
        InstallStyle();
        qInfo() << "device pixel ratio" << qApp->devicePixelRatio() << "families"
                << SystemFont(13.5, true).families() << "resolved"
                << QFontInfo(SystemFont(13.5, true)).family();
    }

    void init() {
        QGuiApplication::clipboard()->clear();
        QVERIFY(openWindow());
    }
    void cleanup() { w.reset(); }

    void numberTextsFitInsideTheBorder_data() {
        QTest::addColumn<int>("label");  // 0 Readout, 1..6 Memory1..Memory6
        QTest::addColumn<QString>("text");
        const struct {
            const char* kind;
            const char* text;
        } texts[] = {
            {"14-character result", "9989999999001."},
            {"14-character fraction", "0.333333333333"},
            {"negative result", "-9989999999001."},
            {"negative fraction", "-0.333333333333"},
            {"pasted 17 digits", "12345678901234567."},
            {"pasted negative", "-1234567890123456."},
            {"pasted fraction", "1234567890123456.7"},
            {"extended after recall", "123456789012345671234567890."},
            {"fraction extended after recall", "12345678901234567.1234567890"},
            {"negative extended after recall", "-12345678901234561234567890."},
            {"hexadecimal", "FFFFFFFF."},
            {"hexadecimal negative entry", "-7FFFFFFF."},
            {"after several recalls", "12345678901234567123456789012345678901234567890."},
        };
        for (int label = 0; label <= 6; ++label) {
            const QString name = label == 0 ? "Readout" : QString("Memory%1").arg(label);
            for (const auto& t : texts) {
                QTest::newRow(qPrintable(name + ", " + t.kind)) << label << QString(t.text);
            }
        }
    }

    // The text is drawn whole, with clear space between it and the border on both sides, in
    // the largest whole-point size that fits; only past the floor does a leading "…" stand for
    // the digits that do not fit, and then the right end is kept.
    void numberTextsFitInsideTheBorder() {
        QFETCH(int, label);
        QFETCH(QString, text);
        NumberLabel* l = c().label(static_cast<Label>(label));
        const QSize size = l->size();
        l->setNumber(text);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->size(), size);

        const QFont shown = l->shownFont();
        QCOMPARE(shown.families(), l->font().families());
        QCOMPARE(shown.bold(), l->font().bold());
        QVERIFY(shown.pointSizeF() >= kFloorPoints);
        QVERIFY(shown.pointSizeF() <= l->font().pointSizeF());
        const QString drawn = l->shownText();
        if (drawn != text) {
            QCOMPARE(shown.pointSizeF(), kFloorPoints);
            QVERIFY(drawn.startsWith(QString::fromUtf8("…")));
            QVERIFY(text.endsWith(drawn.mid(1)));
        }
        qInfo() << qPrintable(l->objectName()) << text << "drawn at" << shown.pointSizeF()
                << "pt as" << drawn;

        const Ink ink = Drawn(l);
        QVERIFY2(ink.first >= 0, "no text drawn");
        const int clear = static_cast<int>(std::lround(ratio()));  // at least one pixel each side
        QVERIFY2(ink.first - ink.border_left > clear,
                 qPrintable(QString("left gap %1").arg(ink.first - ink.border_left - 1)));
        QVERIFY2(ink.border_right - ink.last > clear,
                 qPrintable(QString("right gap %1").arg(ink.border_right - ink.last - 1)));
        // Nothing of the text lies outside the label: the ink spans about its whole width.
        const qreal expected = QFontMetricsF(shown, l).horizontalAdvance(drawn) * ratio();
        QVERIFY2(ink.last - ink.first + 1 >= expected * 0.9,
                 qPrintable(QString("ink %1 of %2").arg(ink.last - ink.first + 1).arg(expected)));
    }

    // The texts the calculator itself builds: a result, a recalled paste with digits typed after
    // it, stored and dropped, in both radixes.
    void builtTextsFit() {
        // A message box would stop the test: say what it said and close it.
        MessageCloser closer;
        auto click = [](QPushButton* b) { b->click(); };
        Engine& engine = TestSetup::EngineOf(w->calculator());
        MemoryBank& memory = TestSetup::MemoryOf(w->calculator());
        for (int i = 0; i < 10; ++i) click(c().button(Control::Number, 9));
        click(c().button(Control::Operator, 2));
        for (int i = 0; i < 3; ++i) click(c().button(Control::Number, 9));
        click(equals());
        QCOMPARE(c().label(Label::Readout)->text(), QString("9989999999001."));
        memory.M_Click(1);
        // The longest paste, as stored in a memory.
        TestSetup::ShowInLabel(w->calculator(), Label::Memory2, "-1234567890123456.");
        memory.Command3D_Click(2);
        for (int i = 0; i < 10; ++i) click(c().button(Control::Number, (i % 9) + 1));
        QCOMPARE(c().label(Label::Readout)->text().size(), 28);
        memory.M_Click(3);
        memory.Memory_DragDrop(4, Label::Memory3);
        for (int n = 1; n <= 6; ++n) {
            const auto which = n == 6 ? Label::Readout : static_cast<Label>(n);
            NumberLabel* l = c().label(which);
            const Ink ink = Drawn(l);
            QVERIFY2(ink.first - ink.border_left > 1 && ink.border_right - ink.last > 1,
                     qPrintable(l->objectName() + " " + l->text()));
        }
        // Hexadecimal: the memories cleared first, so the switch converts nothing out of range.
        memory.Value3D_Click();
        engine.Cancel_Click();
        c().option(Control::Hexa)->click();
        QVERIFY(engine.IsHex());
        for (int i = 0; i < 8; ++i) click(c().button(Control::Number, 15));
        QCOMPARE(c().label(Label::Readout)->text(), QString("FFFFFFFF."));
        memory.M_Click(5);
        QCOMPARE(closer.summaries(), QStringList());
        for (NumberLabel* l : {c().label(Label::Readout), c().label(MemoryLabel(5))}) {
            const Ink ink = Drawn(l);
            QCOMPARE(l->shownFont().pointSizeF(), 13.5);
            QVERIFY2(ink.first - ink.border_left > 1 && ink.border_right - ink.last > 1,
                     qPrintable(l->objectName() + " " + l->text()));
        }
    }

    void shortTextAfterLongIsDrawnAtTheLayoutSize_data() {
        QTest::addColumn<int>("label");
        QTest::newRow("Readout") << 0;
        QTest::newRow("Memory1") << 1;
        QTest::newRow("Memory6") << 6;
    }
    void shortTextAfterLongIsDrawnAtTheLayoutSize() {
        QFETCH(int, label);
        NumberLabel* l = c().label(static_cast<Label>(label));
        l->setNumber("12.");
        const QImage before = l->grab().toImage();
        // Right-aligned: the short text ends just inside the right border (the padding and the
        // point's side bearing), in the right half.
        const Ink ink = Drawn(l);
        const int slack = static_cast<int>(std::lround((NumberLabel::kPadding + 4) * ratio()));
        QVERIFY2(ink.border_right - ink.last <= slack,
                 qPrintable(QString("right gap %1").arg(ink.border_right - ink.last - 1)));
        QVERIFY(ink.first > (ink.border_left + ink.border_right) / 2);
        l->setNumber("12345678901234567.");
        QVERIFY(l->shownFont().pointSizeF() < 13.5);
        QVERIFY(l->grab().toImage() != before);
        l->setNumber("12.");
        QCOMPARE(l->shownFont().pointSizeF(), 13.5);
        QCOMPARE(l->grab().toImage(), before);
    }

    void menuCaptionsDrawnWhole_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("action");
        for (const char* item : {"SuperMenu", "MiniSaizeMenu", "HalfMenu", "CommentMenu",
                                 "GeneralSaizeMenu", "MenuBar", "EndMenu2"}) {
            QTest::newRow(item) << "TopMenuSize" << item;
        }
        for (const char* item : {"HelpMenu", "VerjonMenu"}) {
            QTest::newRow(item) << "TopMenuHelp" << item;
        }
    }
    // The item's caption is drawn as wide as the whole caption is: an elided one ("…") is
    // narrower by the characters cut out of it.
    void menuCaptionsDrawnWhole() {
        QFETCH(QString, menu);
        QFETCH(QString, action);
        auto* m = w->findChild<QMenu*>(menu);
        auto* a = w->findChild<QAction*>(action);
        QVERIFY(m && a);
        m->popup(w->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(m));
        const QRect item = m->actionGeometry(a);
        const QImage image = m->grab(item).toImage();
        m->hide();
        // The caption is the rightmost run of ink whose gaps are narrower than a check mark's
        // distance from the text.
        std::vector<bool> column(static_cast<std::size_t>(image.width()));
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (Dark(image.pixel(x, y))) column[static_cast<std::size_t>(x)] = true;
        int last = image.width() - 1;
        while (last >= 0 && !column[static_cast<std::size_t>(last)]) --last;
        QVERIFY(last >= 0);
        int first = last;
        const int gap_limit = static_cast<int>(6 * ratio());
        for (int x = last, gap = 0; x >= 0 && gap <= gap_limit; --x) {
            if (column[static_cast<std::size_t>(x)]) {
                first = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        int dark = 0;
        for (int x = first; x <= last; ++x)
            for (int y = 0; y < image.height(); ++y) dark += Dark(image.pixel(x, y));

        // The whole caption drawn the same way, for comparison.
        const QFont font = m->font();
        QImage whole(image.size(), QImage::Format_RGB32);
        whole.setDevicePixelRatio(ratio());
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(QPointF(0, 0), item.size()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, a->text());
        }
        const Ink reference = InkOf(whole, 0);
        int whole_dark = 0;
        for (int x = reference.first; x <= reference.last; ++x)
            for (int y = 0; y < whole.height(); ++y) whole_dark += Dark(whole.pixel(x, y));
        const int drawn_width = last - first + 1;
        const int whole_width = reference.last - reference.first + 1;
        qInfo() << a->text() << "drawn" << drawn_width << "device pixels wide," << dark
                << "dark; whole caption" << whole_width << "wide," << whole_dark << "dark";
        QVERIFY2(std::abs(drawn_width - whole_width) <= 1 + ratio() &&
                     std::abs(dark - whole_dark) <= whole_dark / 8,
                 "the caption is not drawn whole");
        QVERIFY(m->width() >= ShownWidth(font, a->text()));
    }

    // The two letters a caption marks and the caption as read out, a doubled "&" marking none.
    void captionMarkers_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("kana");
        QTest::addColumn<QString>("read");
        QTest::newRow("a menu") << QString::fromUtf8("ｻｲｽﾞ(&S&ｻ)") << "S" << QString::fromUtf8("ｻ")
                                << QString::fromUtf8("サイズ");
        QTest::newRow("an item opening a window")
            << QString::fromUtf8("目次(&C&ｺ)...") << "C" << QString::fromUtf8("ｺ")
            << QString::fromUtf8("目次");
        QTest::newRow("a doubled ampersand")
            << QString::fromUtf8("A&&B(&&X&Y&ｱ)") << "Y" << QString::fromUtf8("ｱ") << "A&B";
        QTest::newRow("no markers") << "Tabulo"
                                    << ""
                                    << ""
                                    << "Tabulo";
    }
    void captionMarkers() {
        QFETCH(QString, caption);
        QFETCH(QString, latin);
        QFETCH(QString, kana);
        QFETCH(QString, read);
        QCOMPARE(LatinAccessKey(caption), latin);
        QCOMPARE(KanaAccessKey(caption), kana);
        QCOMPARE(WithoutMarkers(caption), read);
    }

    // A kana is answered as its caption's Latin letter, which chooses the item only while no
    // other caption of the same menu has that letter; no two have the same kana either.
    void accessKeysDifferWithinEachMenu() {
        for (QWidget* owner : {static_cast<QWidget*>(w->menuBar()),
                               static_cast<QWidget*>(c().menu(Control::TopMenuSize)),
                               static_cast<QWidget*>(c().menu(Control::TopMenuHelp))}) {
            QStringList latin, kana;
            for (QAction* action : owner->actions()) {
                if (action->isSeparator()) continue;
                latin << LatinAccessKey(action->text()).toUpper();
                kana << KanaAccessKey(action->text()).normalized(QString::NormalizationForm_KC);
                QVERIFY2(!latin.last().isEmpty() && !kana.last().isEmpty(),
                         qPrintable(action->text()));
            }
            QCOMPARE(QSet<QString>(latin.begin(), latin.end()).size(), latin.size());
            QCOMPARE(QSet<QString>(kana.begin(), kana.end()).size(), kana.size());
        }
    }

    void accessKeysOpenTheItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::newRow("Alt+S then S: super-mini")
            << "TopMenuSize" << int(Qt::Key_S) << "SuperMenu" << int(Qt::Key_S);
        QTest::newRow("Alt+S then L: mini")
            << "TopMenuSize" << int(Qt::Key_S) << "MiniSaizeMenu" << int(Qt::Key_L);
        QTest::newRow("Alt+S then G: standard")
            << "TopMenuSize" << int(Qt::Key_S) << "HalfMenu" << int(Qt::Key_G);
        QTest::newRow("Alt+S then K: without comments")
            << "TopMenuSize" << int(Qt::Key_S) << "CommentMenu" << int(Qt::Key_K);
        QTest::newRow("Alt+S then F: maximum")
            << "TopMenuSize" << int(Qt::Key_S) << "GeneralSaizeMenu" << int(Qt::Key_F);
        QTest::newRow("Alt+S then B: hide the menu bar")
            << "TopMenuSize" << int(Qt::Key_S) << "MenuBar" << int(Qt::Key_B);
        QTest::newRow("Alt+H then A: about")
            << "TopMenuHelp" << int(Qt::Key_H) << "VerjonMenu" << int(Qt::Key_A);
    }
    void accessKeysOpenTheItems() {
        QFETCH(QString, menu);
        QFETCH(int, menuKey);
        QFETCH(QString, action);
        QFETCH(int, key);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* m = w->findChild<QMenu*>(menu);
        auto* a = w->findChild<QAction*>(action);
        QSignalSpy triggered(a, &QAction::triggered);
        QTest::keyClick(w.get(), static_cast<Qt::Key>(menuKey), Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(m));
        QTest::keyClick(m, static_cast<Qt::Key>(key));
        QTRY_COMPARE(triggered.count(), 1);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isWindow()) top->close();
    }

    // The second access key of a caption, the kana, in half or full width as a kana keyboard
    // types it; from the active menu bar (after Alt) it opens the menu.
    void kanaAccessKeysOpenTheItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("menuKana");  // empty: the menu opens with Alt and its letter
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("kana");
        QTest::newRow("Alt+S then half-width ｽ: super-mini")
            << "TopMenuSize"
            << ""
            << "SuperMenu" << QString::fromUtf8("ｽ");
        QTest::newRow("Alt+S then full-width ス: super-mini")
            << "TopMenuSize"
            << ""
            << "SuperMenu" << QString::fromUtf8("ス");
        QTest::newRow("Alt+S then ｺ: without comments") << "TopMenuSize"
                                                        << ""
                                                        << "CommentMenu" << QString::fromUtf8("ｺ");
        QTest::newRow("Alt+S then ﾒ: hide the menu bar") << "TopMenuSize"
                                                         << ""
                                                         << "MenuBar" << QString::fromUtf8("ﾒ");
        QTest::newRow("Alt+H then ｱ: about") << "TopMenuHelp"
                                             << ""
                                             << "VerjonMenu" << QString::fromUtf8("ｱ");
        QTest::newRow("menu bar ﾍ then ｺ: contents")
            << "TopMenuHelp" << QString::fromUtf8("ﾍ") << "HelpMenu" << QString::fromUtf8("ｺ");
        QTest::newRow("menu bar サ then ﾐ: mini") << "TopMenuSize" << QString::fromUtf8("サ")
                                                  << "MiniSaizeMenu" << QString::fromUtf8("ﾐ");
    }
    // A kana key as the keyboard delivers it: no Qt key code, only its text.
    static void TypeKana(QWidget* target, const QString& kana) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kana);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, kana);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    void kanaAccessKeysOpenTheItems() {
        QFETCH(QString, menu);
        QFETCH(QString, menuKana);
        QFETCH(QString, action);
        QFETCH(QString, kana);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* m = w->findChild<QMenu*>(menu);
        auto* a = w->findChild<QAction*>(action);
        QSignalSpy triggered(a, &QAction::triggered);
        QSignalSpy other(w->findChild<QAction*>("GeneralSaizeMenu"), &QAction::triggered);
        if (menuKana.isEmpty()) {
            QTest::keyClick(w.get(), menu == "TopMenuSize" ? Qt::Key_S : Qt::Key_H,
                            Qt::AltModifier);
        } else {
            // Alt pressed and released alone leaves the menu bar waiting for a key.
            QTest::keyClick(w->menuBar(), Qt::Key_Alt, Qt::AltModifier);
            QTRY_VERIFY(w->menuBar()->hasFocus());
            TypeKana(w->menuBar(), menuKana);
        }
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(m));
        TypeKana(m, kana);
        QTRY_COMPARE(triggered.count(), 1);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(other.count(), action == "GeneralSaizeMenu" ? 1 : 0);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isWindow()) top->close();
    }

    // The menus, the menu bar's items and the menus' items, as assistive technology reads them:
    // the access-key parenthesis gone and the kana full-width ("サイズ"), as items of their menu,
    // with the calculator's key as their shortcut, and pressed as the menu would.
    void menusNamedWithoutMarkers() {
        QAccessibleInterface* size =
            QAccessible::queryAccessibleInterface(c().menu(Control::TopMenuSize));
        QVERIFY(size);
        QCOMPARE(size->text(QAccessible::Name), QString::fromUtf8("サイズ"));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w->menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->childCount(), 2);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QString::fromUtf8("サイズ"));
        QCOMPARE(bar->child(1)->text(QAccessible::Name), QString::fromUtf8("ヘルプ"));
        QCOMPARE(bar->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(bar->child(0)->parent()->object(), static_cast<QObject*>(w->menuBar()));
        for (QMenu* m : {c().menu(Control::TopMenuSize), c().menu(Control::TopMenuHelp)}) {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m);
            QCOMPARE(menu->childCount(), int(m->actions().size()));
            for (int i = 0; i < menu->childCount(); ++i) {
                QAccessibleInterface* item = menu->child(i);
                const QString name = item->text(QAccessible::Name);
                QVERIFY2(!name.contains('&') && !name.contains('(') && !name.contains("..."),
                         qPrintable(name));
                QCOMPARE(item->object(), static_cast<QObject*>(m->actions().at(i)));
                QCOMPARE(menu->indexOfChild(item), i);
                QCOMPARE(item->parent()->object(), static_cast<QObject*>(m));
            }
        }
        QAccessibleInterface* comment =
            QAccessible::queryAccessibleInterface(c().item(Control::CommentMenu));
        QCOMPARE(comment->text(QAccessible::Name), QString::fromUtf8("コメント削除サイズ"));
        QCOMPARE(comment->text(QAccessible::Accelerator), QString("Ctrl+K"));
        QCOMPARE(comment->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 (QStringList{QString(), QString(), "Ctrl+K"}));
        QAccessibleInterface* contents =
            QAccessible::queryAccessibleInterface(c().item(Control::HelpMenu));
        QCOMPARE(contents->text(QAccessible::Name), QString::fromUtf8("目次"));
        QCOMPARE(contents->text(QAccessible::Accelerator), QString("F1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(c().item(Control::EndMenu2))
                     ->text(QAccessible::Accelerator),
                 QString());
        // What the screen shows stays as it is.
        QCOMPARE(c().item(Control::CommentMenu)->text(), QString::fromUtf8("ｺﾒﾝﾄ削除ｻｲｽﾞ(&K&ｺ)"));
        QVERIFY(comment->state().checkable);
        QVERIFY(!comment->state().checked);
        comment->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(c().item(Control::CommentMenu)->isChecked());
        QVERIFY(comment->state().checked);
    }

    void clearKeysAreDarkRedWithWhiteCaptions_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("AC (Cancel)") << "Cancel";
        QTest::newRow("C (CancelEntry)") << "CancelEntry";
    }
    void clearKeysAreDarkRedWithWhiteCaptions() {
        QFETCH(QString, key);
        auto* b = w->findChild<QPushButton*>(key);
        QVERIFY(b);
        const QImage image = b->grab().toImage();
        const int x = image.width() / 8 + 2, y = image.height() / 2;
        // Away from the caption and the edge: the surface, in both halves of the button.
        QCOMPARE(QColor(image.pixel(x, y)), QColor(128, 0, 0));
        QCOMPARE(QColor(image.pixel(x, image.height() / 5 + 1)), QColor(128, 0, 0));
        QCOMPARE(QColor(image.pixel(x, image.height() * 4 / 5 - 1)), QColor(128, 0, 0));
        QColor lightest(128, 0, 0);
        for (int i = 0; i < image.width(); ++i)
            for (int j = 0; j < image.height(); ++j)
                if (Luminance(QColor(image.pixel(i, j))) > Luminance(lightest))
                    lightest = QColor(image.pixel(i, j));
        const double contrast = Contrast(lightest, QColor(128, 0, 0));
        qInfo() << key << "caption" << lightest << "contrast" << contrast;
        QVERIFY(contrast >= 4.5);
    }

    void focusMarkOnEquals_data() {
        QTest::addColumn<QString>("size");
        QTest::newRow("maximum") << "GeneralSaizeMenu";
        QTest::newRow("without comments") << "CommentMenu";
        QTest::newRow("standard") << "HalfMenu";
        QTest::newRow("mini") << "MiniSaizeMenu";
    }
    // Drawn whenever "=" holds the focus in the active window, without keyboard navigation
    // first; compared in the window's own grab, so it shows in the size.
    void focusMarkOnEquals() {
        QFETCH(QString, size);
        w->findChild<QAction*>(size)->trigger();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QPushButton* key = equals();
        const QRect at(key->mapTo(w.get(), QPoint(0, 0)), key->size());
        QVERIFY(w->rect().contains(at));
        key->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(key->hasFocus());
        QVERIFY(!w->testAttribute(Qt::WA_KeyboardFocusChange));
        const QImage focused = w->grab(at).toImage();
        c().button(Control::Number, 1)->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!key->hasFocus());
        const QImage plain = w->grab(at).toImage();
        const QColor mark = key->palette().color(QPalette::Active, QPalette::Highlight);
        int marked = 0, marked_plain = 0;
        for (int x = 0; x < focused.width(); ++x) {
            for (int y = 0; y < focused.height(); ++y) {
                marked += QColor(focused.pixel(x, y)) == mark;
                marked_plain += QColor(plain.pixel(x, y)) == mark;
            }
        }
        // A frame all round: at least the key's perimeter less its corners, in device pixels.
        QVERIFY2(marked >= 2 * (at.width() + at.height()) * ratio(),
                 qPrintable(QString::number(marked)));
        QCOMPARE(marked_plain, 0);
    }

    // Every key's caption lies inside the key, a smaller size where the layout's does not fit.
    void keyCaptionsInsideTheirKeys() {
        for (QPushButton* b : c().canvas->findChildren<QPushButton*>()) {
            const QImage image = b->grab().toImage();
            const int edge = static_cast<int>(std::lround(3 * ratio()));
            Ink ink;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
                    const QColor p(image.pixel(x, y));
                    const QColor caption = b->palette().color(QPalette::ButtonText);
                    if (std::abs(p.lightness() - caption.lightness()) < 60 &&
                        Contrast(p, b->palette().color(QPalette::Button)) > 3) {
                        if (ink.first < 0) ink.first = x;
                        ink.last = x;
                        break;
                    }
                }
            }
            QVERIFY2(ink.first >= edge && ink.last < image.width() - edge,
                     qPrintable(QString("%1: caption from %2 to %3 of %4")
                                    .arg(b->objectName())
                                    .arg(ink.first)
                                    .arg(ink.last)
                                    .arg(image.width())));
        }
    }

    void frameLiesBehindWhatItOverlaps() {
        const QList<QObject*> order = c().canvas->children();
        const qsizetype frame = order.indexOf(c().frame(Control::Frame3D1));
        for (QWidget* other : c().canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == c().frame(Control::Frame3D1) ||
                !other->geometry().intersects(c().frame(Control::Frame3D1)->geometry()))
                continue;
            QVERIFY2(order.indexOf(other) > frame, qPrintable(other->objectName()));
        }
        // The bottom edge of Value(AC) shows over the frame's top edge: the canvas shows there
        // what the button draws.
        for (QPushButton* button : {c().button(Control::Value3D), c().button(Control::Comment3D)}) {
            const QImage seen = c().canvas->grab(button->geometry()).toImage();
            const QImage own = button->grab().toImage();
            const int bottom = own.height() - 1;
            for (int x = own.width() / 4; x < own.width() * 3 / 4; ++x) {
                QCOMPARE(QColor(seen.pixel(x, bottom)), QColor(own.pixel(x, bottom)));
            }
        }
    }

    // The window icon's bitmaps come from the build; each must be the drawing at its size, in
    // the program's own byte order, and none may be missing.
    void windowIconIsTheDrawing() {
        const QIcon icon = AppIcon();
        QList<int> sides;
        for (const QSize& size : icon.availableSizes()) sides << size.width();
        QCOMPARE(sides, QList<int>({16, 32, 48, 64, 128}));
        QFile file(":/icons/tabulo.svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSvgRenderer drawing(file.readAll());
        for (int side : sides) {
            QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            drawing.render(&painter);
            painter.end();
            const QImage shown = icon.pixmap(QSize(side, side), 1.0)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), expected.size());
            QVERIFY2(shown == expected, qPrintable(QString("the %1 px icon differs").arg(side)));
        }
    }
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
