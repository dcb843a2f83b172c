// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows show reads in a dark palette (Adwaita's dark colours, as Qt's gtk3
// platform theme gives them) and in Qt's light one: drawn into an image, each text's ink has a
// contrast of at least 4.5:1 to the ground it lies on. A text on a fixed colour has its own
// fixed colour; a text on the palette's ground has the palette's own.
//   The main window's labels, keys, icons, comment boxes and menu bar; the menus; the About
//   window; a message box; the tape window; the help document.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <cmath>
#include <map>

#include "ui/about_window.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"
#include "ui/tape_window.h"
#include "ui/widgets.h"
#include "window_fixture.h"

using namespace tabulo;
using namespace tabulo::ui;

namespace {

constexpr double kLeast = 4.5;

// Adwaita's dark colours as Qt's gtk3 platform theme sets them.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), text(0xee, 0xee, 0xec), base(0x2d, 0x2d, 0x2d),
        button(0x3a, 0x3a, 0x3a);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Light, button.lighter(150));
        p.setColor(group, QPalette::Midlight, button.lighter(125));
        p.setColor(group, QPalette::Mid, button.darker(125));
        p.setColor(group, QPalette::Dark, button.darker(150));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        p.setColor(group, QPalette::ToolTipBase, window);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, text.darker(160));
    }
    return p;
}

double Luminance(QRgb rgb) {
    const auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text drawn in AREA of IMAGE: its ground is the area's commonest colour, its ink the colour
// of at least three pixels that differs most from the ground. No ink: the area is plain.
struct Reading {
    QRgb ground = 0;
    QRgb ink = 0;
    double ratio = 0;
    bool inked = false;
};

Reading Read(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    Reading r;
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        if (n > most) most = n, r.ground = rgb;
    }
    for (const auto& [rgb, n] : counts) {
        if (n < 3 || rgb == r.ground) continue;
        const double ratio = Contrast(rgb, r.ground);
        if (ratio > r.ratio) r.ratio = ratio, r.ink = rgb, r.inked = true;
    }
    return r;
}

QString Describe(const QString& what, const Reading& r) {
    return QString("%1: ink #%2 on #%3, %4:1")
        .arg(what)
        .arg(r.ink & 0xffffff, 6, 16, QChar('0'))
        .arg(r.ground & 0xffffff, 6, 16, QChar('0'))
        .arg(r.ratio, 0, 'f', 2);
}

}  // namespace

class ContrastTest : public QObject, public WindowFixture {
    Q_OBJECT

    QStringList faults_;
    int read_ = 0;  // texts read, so that a window that shows none does not pass unseen

    // Checks the text in AREA of WIDGET's image (its whole contents when empty).
    void Check(QWidget* widget, const QString& what, QRect area = {}) {
        const QImage image = widget->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        if (area.isEmpty()) area = widget->contentsRect();
        const QRect pixels(QPoint(int(area.left() * ratio), int(area.top() * ratio)),
                           QSize(int(area.width() * ratio), int(area.height() * ratio)));
        const Reading r = Read(image, pixels);
        ++read_;
        if (!r.inked) {
            faults_ << what + ": no text drawn";
        } else if (r.ratio < kLeast) {
            faults_ << Describe(what, r);
        }
    }

    void CheckChildren(QWidget* window, const QString& where) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
            Check(label, where + " label " + label->objectName() + " \"" + label->text() + "\"");
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
            // Inside its border and focus mark.
            Check(button, where + " button " + button->objectName() + " \"" + button->text() + "\"",
                  button->rect().adjusted(4, 4, -4, -4));
        }
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(window) || box->text().isEmpty()) continue;
            Check(box, where + " box " + box->objectName(), box->rect().adjusted(3, 3, -3, -3));
        }
    }

    void CheckMenu(QMenu* menu, const QString& where) {
        menu->ensurePolished();
        menu->adjustSize();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            Check(menu, where + " \"" + action->text() + "\"", menu->actionGeometry(action));
        }
    }

    // The help document's texts, by their formats: each fragment's colour (the palette's text
    // where it sets none) against its table cell's ground (the palette's base where it sets
    // none). Drawn text of a whole document has too many grounds for one reading.
    void CheckDocument(QTextBrowser* browser) {
        const QPalette palette = browser->palette();
        QTextDocument* document = browser->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QColor ground = palette.color(QPalette::Base);
            if (QTextTable* table = qobject_cast<QTextTable*>(QTextCursor(block).currentTable())) {
                const QTextTableCell cell = table->cellAt(block.position());
                const QBrush cell_ground = cell.format().background();
                if (cell_ground.style() != Qt::NoBrush) ground = cell_ground.color();
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.text().trimmed().isEmpty()) continue;
                const QTextCharFormat format = fragment.charFormat();
                QColor ink = format.foreground().style() != Qt::NoBrush
                                 ? format.foreground().color()
                                 : palette.color(QPalette::Text);
                if (format.isAnchor()) ink = palette.color(QPalette::Link);
                const QBrush behind = format.background();
                const QColor under = behind.style() != Qt::NoBrush ? behind.color() : ground;
                const double ratio = Contrast(ink.rgb(), under.rgb());
                if (ratio < kLeast) {
                    faults_ << QString("help \"%1\": #%2 on #%3, %4:1")
                                   .arg(fragment.text().left(20))
                                   .arg(ink.rgb() & 0xffffff, 6, 16, QChar('0'))
                                   .arg(under.rgb() & 0xffffff, 6, 16, QChar('0'))
                                   .arg(ratio, 0, 'f', 2);
                }
            }
        }
    }

private slots:
    void everyTextReads_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void everyTextReads() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark) QApplication::setPalette(DarkPalette());
        faults_.clear();
        read_ = 0;
        QVERIFY(openWindow());
        c().box(1)->setText("税込");
        CheckChildren(w.get(), "main window");
        // The copy and paste pictures' black captions, in the lower third of the picture: the
        // ground they lie on (a thin light outline alone does not make them read).
        for (IconLabel* icon : w->findChildren<IconLabel*>()) {
            const QImage image = icon->grab().toImage();
            const QRect r = image.rect();
            const Reading caption = Read(image, QRect(r.left(), r.top() + r.height() * 22 / 32,
                                                      r.width(), r.height() * 9 / 32));
            const double ratio = Contrast(qRgb(0, 0, 0), caption.ground);
            if (ratio < kLeast) {
                faults_ << QString("icon %1: black caption on #%2, %3:1")
                               .arg(icon->objectName())
                               .arg(caption.ground & 0xffffff, 6, 16, QChar('0'))
                               .arg(ratio, 0, 'f', 2);
            }
        }
        QMenuBar* bar = w->menuBar();
        for (QAction* action : bar->actions()) {
            if (!action->isVisible()) continue;
            Check(bar, "menu bar \"" + action->text() + "\"", bar->actionGeometry(action));
            if (action->menu() != nullptr) CheckMenu(action->menu(), "menu");
        }

        w->ops().ShowAbout();
        AboutWindow* about = w->ops().aboutWindow();
        QVERIFY(about != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        CheckChildren(about, "About");
        about->hide();

        // A message box, as the window shows one: a division by zero.
        QTimer::singleShot(0, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                faults_ << "no message box";
                return;
            }
            CheckChildren(box, "message box");
            box->accept();
        });
        for (char key : std::string("5/0=")) QTest::keyClicks(equals(), QString(key));
        QCoreApplication::processEvents();

        w->ops().ShowTape(false);
        TapeWindow* tape = w->ops().tapeWindow();
        QVERIFY(tape != nullptr);
        QTRY_VERIFY(tape->isVisible());
        QTRY_VERIFY(tape->list()->model()->rowCount() > 0);
        CheckChildren(tape, "tape window");
        QListView* list = tape->list();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            Check(list->viewport(), "tape line " + QString::number(row),
                  list->visualRect(list->model()->index(row, 0)).adjusted(2, 1, -2, -1));
        }

        // The real help document, beside the test as beside the program.
        const QString path = QCoreApplication::applicationDirPath() + "/TBL.HLP";
        QVERIFY(QFile::exists(path));
        w->ops().ShowHelp(HelpContents, path.toStdString());
        HelpViewer* viewer = w->ops().helpViewer();
        QVERIFY(viewer != nullptr);
        QTRY_VERIFY(viewer->isVisible());
        CheckDocument(viewer->findChild<QTextBrowser*>());

        w.reset();
        QApplication::setPalette(before);
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join("\n")));
        // The keys, labels and menus of the main window alone are more than fifty.
        QVERIFY2(read_ > 50, qPrintable(QString::number(read_)));
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
