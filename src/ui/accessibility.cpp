#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "ui/main_window.h"

namespace tabulo::ui {
namespace {

// A number label: its name says which it is, its value is the number it shows, and a change of
// that value is announced through the value interface.
class NumberLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NumberLabelAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return text(QAccessible::Value); }
    void setCurrentValue(const QVariant&) override {}  // only the calculator writes it
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const NumberLabel*>(widget());
        if (t == QAccessible::Value) return label->text();
        if (t == QAccessible::Name) return label->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// The copy and paste icons: buttons whose press action clicks them.
class IconAccessible : public QAccessibleWidget {
public:
    explicit IconAccessible(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QMetaObject::invokeMethod(static_cast<IconLabel*>(widget()), &IconLabel::clicked,
                                      Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(NumberLabel::staticMetaObject.className())) {
        return new NumberLabelAccessible(widget);
    }
    if (class_name == QLatin1String(IconLabel::staticMetaObject.className())) {
        return new IconAccessible(widget);
    }
    return nullptr;
}

void Name(QWidget* w, const QString& name, const QString& description = {}) {
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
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
    for (std::size_t i = 0; i < c.Number.size(); ++i) {
        Name(c.Number[i], c.Number[i]->text(), QString("数字 %1").arg(c.Number[i]->text()));
    }
    const char* const operations[] = {"割り算", "足し算", "掛け算", "引き算", "イコール"};
    for (std::size_t i = 0; i < c.Operator.size(); ++i) {
        Name(c.Operator[i], c.Operator[i]->text(), QString::fromUtf8(operations[i]));
    }
    Name(c.Decimal, ".", "小数点");
    Name(c.Percent, "%", "パーセント");
    Name(c.Cancel, "AC", "すべてクリア");
    Name(c.CancelEntry, "C", "入力中の数をクリア");
    Name(c.Dec, "10進", "10進モード (Dec)");
    Name(c.Hexa, "16進", "16進モード (Hex)");
    for (std::size_t i = 0; i < 6; ++i) {
        const QString memory = QString("メモリ%1").arg(i + 1);
        Name(c.Memory[i], memory, memory + "の数");
        Name(c.M[i], memory + "に記憶", QString("表示の数を%1に記憶 (M%2)").arg(memory).arg(i + 1));
        Name(c.Recall[i], memory + "を呼び出し", memory + "の数を表示へ呼び出す (RM)");
        Name(c.Text[i], memory + "のコメント");
    }
    Name(c.Value3D, "メモリをすべてクリア", "6つのメモリとコメントをクリア (Value(AC))");
    Name(c.Comment3D, "コメント編集", "コメントの編集を始める、または終える (Comment)");
    Name(c.Frame3D1, "メモリ");
}

}  // namespace tabulo::ui
