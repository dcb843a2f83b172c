// SPDX-License-Identifier: GPL-3.0-or-later
// The installation of what assistive technology sees, and the Japanese names of the controls.
// Each kind of control's interface has its own file (accessible_controls.h names them), the
// announcements theirs (announcements.cpp), the menus theirs (menu_accessible.cpp, and
// menu_captions.cpp for the captions).
#include "ui/accessibility.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "ui/accessible_controls.h"
#include "ui/announcements.h"
#include "ui/main_window.h"

namespace tabulo::ui {
namespace {

bool InMainWindow(const QWidget* w) { return qobject_cast<const MainWindow*>(w->window()); }

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(NumberLabel::staticMetaObject.className())) {
        return NewNumberLabelInterface(widget);
    }
    if (class_name == QLatin1String(IconLabel::staticMetaObject.className())) {
        return NewIconInterface(widget);
    }
    if (!InMainWindow(widget)) return nullptr;
    if (class_name == QLatin1String("QWidget")) return NewAnnouncementInterface(widget);
    if (class_name == QLatin1String("QPushButton")) {
        return NewKeyInterface(widget, QAccessible::Button);
    }
    if (class_name == QLatin1String("QRadioButton")) {
        return NewKeyInterface(widget, QAccessible::RadioButton);
    }
    if (class_name == QLatin1String("QLineEdit")) return NewCommentBoxInterface(widget);
    if (class_name == QLatin1String("QFrame") &&
        widget->metaObject() == &QFrame::staticMetaObject) {
        return NewFrameInterface(widget);
    }
    return nullptr;
}

void Name(QWidget* w, const QString& name, const QString& description = {}) {
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

}  // namespace

void JoinAccessibilityBus() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}

void InstallAccessibility() {
    static const bool installed = [] {
        // The accessibility bus reports the application's language from the default locale.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void NameControls(const Controls& c) {
    Name(c.Readout, "表示", "計算中の数または結果");
    Name(c.Picture1, "コピー", "表示の数をクリップボードへコピーします");
    Name(c.Image1, "貼り付け", "クリップボードの数を表示へ貼り付けます");
    // The keys go by their captions; what each does is its description.
    for (QPushButton* key : c.Number) Name(key, key->text(), "数字 " + key->text());
    const char* const operations[] = {"割り算", "足し算", "掛け算", "引き算", "イコール"};
    for (std::size_t i = 0; i < c.Operator.size(); ++i) {
        Name(c.Operator[i], c.Operator[i]->text(), QString::fromUtf8(operations[i]));
    }
    Name(c.Decimal, c.Decimal->text(), "小数点");
    Name(c.Percent, c.Percent->text(), "パーセント");
    Name(c.Cancel, c.Cancel->text(), "すべてクリア");
    // Its caption is the same as the digit C's.
    Name(c.CancelEntry, "入力クリア", "入力中の数をクリア");
    Name(c.Dec, "10進", "10進モード");
    Name(c.Hexa, "16進", "16進モード");
    for (std::size_t i = 0; i < 6; ++i) {
        const QString memory = QString("メモリ%1").arg(i + 1);
        Name(c.Memory[i], memory, memory + "の数");
        Name(c.M[i], memory + "に記憶", QString("表示の数を%1に記憶").arg(memory));
        Name(c.Recall[i], memory + "を呼び出し", QString("%1の数を表示へ呼び出す").arg(memory));
        Name(c.Text[i], memory + "のコメント");
    }
    Name(c.Value3D, "メモリをすべてクリア", "6つのメモリとコメントをクリア");
    Name(c.Comment3D, "コメント編集", "コメントの編集を始める、または終える");
    Name(c.Frame3D1, "メモリ");
    auto* focus = new FocusBeforeSelection(c.canvas);
    for (QLineEdit* box : c.Text) box->installEventFilter(focus);
    if (auto* window = qobject_cast<MainWindow*>(c.canvas->window())) new Presenter(window, c);
}

}  // namespace tabulo::ui
