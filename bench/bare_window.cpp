// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt 6 window of about the calculator's size, for comparison: 40 buttons, two menus, six
// line edits and labels, and nothing else. It takes its fonts from the calculator's own font
// functions, so both load the same faces, regular and bold, and a difference in start-up time or
// resident size is the calculator's own.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>

#include "ui/layout.h"

int main(int argc, char* argv[]) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("bare");
    auto* canvas = new QWidget;
    window.setCentralWidget(canvas);
    canvas->setFont(tabulo::ui::SystemFont(9.75, true));
    const QFont regular = tabulo::ui::SystemFont(13.5, false);
    for (int i = 0; i < 40; ++i) {
        auto* button = new QPushButton(QString::number(i), canvas);
        if (i % 2) button->setFont(regular);
        button->setGeometry((i % 10) * 34, (i / 10) * 34, 32, 32);
    }
    for (int i = 0; i < 6; ++i) {
        (new QLineEdit(canvas))->setGeometry(350, i * 30, 90, 26);
        (new QLabel("0.", canvas))->setGeometry(250 + i, 140 + i * 10, 90, 26);
    }
    QMenu* first = window.menuBar()->addMenu("ｻｲｽﾞ(&S)");
    for (const char* item : {"ｽｰﾊﾟｰﾐﾆ", "ﾐﾆ", "標準", "ｺﾒﾝﾄ削除", "最大", "終了"})
        first->addAction(item);
    QMenu* second = window.menuBar()->addMenu("ﾍﾙﾌﾟ(&H)");
    second->addAction("目次");
    second->addAction("Tabuloについて");
    window.resize(460, 260);
    window.show();
    return QApplication::exec();
}
