// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state on the offscreen platform, asked for as a window frame asks for it:
// the frames Qt draws itself on Wayland offer maximizing whatever the window's flags say.
#include <QtTest>

#include "ui/main_window.h"

using namespace tabulo::ui;

class WindowStateTest : public QObject {
    Q_OBJECT
private slots:
    void maximizing() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.size();
        window.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(!window.isMaximized());
        QTest::qWait(50);
        QVERIFY(!window.isMaximized());
        QVERIFY(!(window.windowHandle()->windowStates() & Qt::WindowMaximized));
        QCOMPARE(window.size(), size);
    }
};

QTEST_MAIN(WindowStateTest)
#include "window_state_test.moc"
