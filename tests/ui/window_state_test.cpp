// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state on the offscreen platform, asked for as a window frame asks for it:
// the frames Qt draws itself on Wayland offer maximizing whatever the window's flags say.
#include <QtTest>

#include "ui/main_window.h"
#include "window_fixture.h"

using namespace tabulo::ui;

class WindowStateTest : public QObject, public WindowFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { w.reset(); }

    void maximizing() {
        const QSize size = w->size();
        w->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(!w->isMaximized());
        QTest::qWait(50);
        QVERIFY(!w->isMaximized());
        QVERIFY(!(w->windowHandle()->windowStates() & Qt::WindowMaximized));
        QCOMPARE(w->size(), size);
    }
};

QTEST_MAIN(WindowStateTest)
#include "window_state_test.moc"
