// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/a11y/menu_accessible.h"

#include "ui/menu_captions.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tabulo::ui {
namespace {

// Gives assistive technology an interface for each item of the program's own menus and menu bars.
// Factory hands one out for an action that a marked menu shows, and turns down the rest, which
// keeps Qt's own. The interface copies nothing: each query reads the action and the menu showing
// it, so captions, check states and keys are current whenever asked for. Marks and key texts
// travel as dynamic properties on the Qt objects, which spares a table of its own. Marking and
// installing must come before an item is first queried, since Qt keeps the interface it made for
// an object.
constexpr const char* kItemKeys = "tabuloKeys";

// An item of a menu or of the menu bar, as Qt's own item interface gives it, with the name read
// without markers. The menu or menu bar that shows the action is its parent.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* action) : action_(action) {}

    // Turns false once the action is deleted or taken out of its last menu; the other queries then
    // answer with null, empty or invalid values instead of touching it.
    bool isValid() const override { return action_ != nullptr && Owner() != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* owner = Owner();
        return owner ? owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QWidget* owner = Owner();
        return owner ? QAccessible::queryAccessibleInterface(owner) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        // An item's only possible child is its submenu, at index 0; childCount and indexOfChild
        // must agree with this.
        QMenu* menu = action_ ? action_->menu<QMenu*>() : nullptr;
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int childCount() const override { return action_ && action_->menu<QMenu*>() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_ && child->object() == action_->menu<QMenu*>() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        switch (t) {
            case QAccessible::Name: return WithoutMarkers(action_->text());
            case QAccessible::Help: return action_->whatsThis();
            case QAccessible::Accelerator: return Keys();
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QWidget* owner = Owner();
        QRect r;
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) r = bar->actionGeometry(action_);
        if (auto* menu = qobject_cast<QMenu*>(owner)) r = menu->actionGeometry(action_);
        // actionGeometry is in the owner's coordinates while the interface must answer in screen
        // coordinates, so the corner is mapped and the size kept. Without an owner or a valid
        // geometry the answer is an empty rectangle.
        return owner && r.isValid() ? QRect(owner->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    QAccessible::Role role() const override {
        if (action_ && action_->isSeparator()) return QAccessible::Separator;
        return QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* owner = Owner();
        if (!action_ || !owner) {
            s.invalid = true;
            return s;
        }
        // An item is no widget and never holds the keyboard focus itself; the owner's active
        // action stands for it below.
        s.disabled = !action_->isEnabled();
        s.invisible = !action_->isVisible() || !owner->isVisible();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.focusable = true;
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
            s.focused = bar->activeAction() == action_;
            s.hasPopup = action_->menu<QMenu*>() != nullptr;
        }
        if (auto* menu = qobject_cast<QMenu*>(owner)) s.focused = menu->activeAction() == action_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (!action_ || !action_->isEnabled() || action_->isSeparator()) return {};
        return {action_->menu<QMenu*>() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_ || !action_->isEnabled()) return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            // Activating an item of the menu bar also opens its menu.
            if (auto* bar = qobject_cast<QMenuBar*>(Owner())) bar->setActiveAction(action_);
        }
    }
    // AT-SPI's form: the access key, the path of access keys, and the shortcut.
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || Keys().isEmpty()) return {};
        // The empty strings hold the first two places, so "Ctrl+S" gives "", "", "Ctrl+S" and is
        // read as the shortcut, not as an access key.
        return {QString(), QString(), Keys()};
    }

private:
    QString Keys() const { return action_ ? action_->property(kItemKeys).toString() : QString(); }

    // The menu or menu bar that shows the action.
    QWidget* Owner() const {
        if (!action_) return nullptr;
        // The first menu or menu bar in the list wins for an action shown in several; other
        // associated objects, such as a tool button, are passed over.
        for (QObject* object : action_->associatedObjects()) {
            if (qobject_cast<QMenu*>(object) || qobject_cast<QMenuBar*>(object))
                return static_cast<QWidget*>(object);
        }
        return nullptr;
    }

    // Becomes null by itself when the action is deleted, which is what the checks above rely on.
    QPointer<QAction> action_;
};

constexpr const char* kOwnMenu = "tabuloOwnMenu";

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // Qt asks with each class name up the inheritance chain, so a subclass of QAction is refused
    // under its own name and accepted when the walk reaches "QAction".
    if (action == nullptr || class_name != QLatin1String("QAction")) return nullptr;
    for (QObject* owner : action->associatedObjects()) {
        if ((qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner)) &&
            owner->property(kOwnMenu).toBool()) {
            return new MenuItemAccessible(action);
        }
    }
    return nullptr;
}

}  // namespace

// The mark covers this one widget: a submenu needs its own, or its items keep Qt's interface.
void MarkOwnMenu(QWidget* menu) { menu->setProperty(kOwnMenu, true); }

// The text is only reported, and an empty one leaves the item without a key binding.
void SetItemKeys(QAction* item, const QString& keys) { item->setProperty(kItemKeys, keys); }

void InstallMenuAccessibility() {
    // The static's initializer runs on the first call alone, so repeated calls install the factory
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace tabulo::ui
