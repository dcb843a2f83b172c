// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-size windows' states on the offscreen platform, asked for as a window frame asks for
// them: the frames Qt draws itself on Wayland offer maximizing whatever the window's flags say,
// and set the state on the window alone, not on its widget.
#include <QTest>

#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/platform/window_states.h"
#include "window_fixture.h"

using namespace tabulo::ui;

class WindowStateTest : public QObject, public WindowFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { w.reset(); }

    void fixedSizeWindowsStayNormal_data() {
        QTest::addColumn<bool>("about");
        QTest::addColumn<int>("states");
        for (const bool about : {false, true}) {
            const char* window = about ? "About" : "main window";
            QTest::addRow("%s maximized", window) << about << int(Qt::WindowMaximized);
            QTest::addRow("%s fullscreen", window) << about << int(Qt::WindowFullScreen);
            QTest::addRow("%s both", window)
                << about << int(Qt::WindowMaximized | Qt::WindowFullScreen);
        }
    }
    void fixedSizeWindowsStayNormal() {
        QFETCH(bool, about);
        QFETCH(int, states);
        QWidget* window = w.get();
        if (about) {
            w->ops().ShowAbout();
            window = w->ops().aboutWindow();
            QTRY_VERIFY(window->isVisible());
        }
        const QSize size = window->size();
        const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowFullScreen;
        window->windowHandle()->setWindowStates(Qt::WindowStates(states));
        // The state arrives at once; the window leaves it again from the event loop.
        QCOMPARE(window->windowHandle()->windowStates() & sized, Qt::WindowStates(states));
        QTRY_VERIFY(!(window->windowHandle()->windowStates() & sized));
        // And nothing still queued brings it back.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!(window->windowHandle()->windowStates() & sized));
        QVERIFY(!(window->windowState() & sized));
        QCOMPARE(window->size(), size);
    }

    // A window made of fixed size offers no maximize button; one whose size can change keeps it.
    void fixedSizeTakesTheMaximizeButtonAway() {
        const Qt::WindowFlags offered = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        QWidget fixed(nullptr, offered);
        SetFixedWindowSize(&fixed, 120, 80);
        QCOMPARE(fixed.size(), QSize(120, 80));
        QVERIFY(!fixed.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(fixed.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QWidget sizable(nullptr, offered);
        sizable.setMinimumSize(120, 80);
        QVERIFY(sizable.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    }
};

QTEST_MAIN(WindowStateTest)
#include "window_state_test.moc"
