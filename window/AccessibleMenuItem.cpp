/*
 * Describes a menu's action to assistive technologies and lets them trigger it. The factory at the
 * end turns away submenus and separators and pairs the action with a menu that holds it; the
 * interface then reads name, state and place from those two at each call, keeping no copy. A press
 * goes through postCommand, so it takes effect later, from the event loop.
 */
#include "AccessibleMenuItem.h"

#include "CommandGate.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace guizzoli {

namespace {

// An item that chooses a command, not one that opens a menu of its own: the menus are Qt's.
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuItem(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Either pointer turns null when its object is destroyed. text, state, rect and window use
    // them unchecked, so validity has to be asked first.
    bool isValid() const override { return action_ != nullptr && menu_ != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QRect rect() const override {
        // actionGeometry counts from the menu's own corner: an item at (0, 40) in a menu whose
        // corner is at (200, 100) on the screen is reported at (200, 140).
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QString(action_->text()).remove(u'&');
        case QAccessible::Accelerator:
            return action_->shortcut().toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focused = menu_->activeAction() == action_;
        state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        state.disabled = !action_->isEnabled();
        state.checked = action_->isChecked();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& actionName) override {
        // The menu drops from the bar, which lies in the window the command is meant for.
        QWidget* place = menu_->parentWidget() != nullptr ? menu_->parentWidget() : menu_.data();
        if (actionName == pressAction()) {
            // The lambda holds its own guarded pointer and tests the action again when it runs,
            // since the action may be destroyed or disabled while the command is queued.
            postCommand(*place, [action = action_] {
                if (action != nullptr && action->isEnabled()) {
                    action->trigger();
                }
            });
        }
    }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

} // namespace

QAccessibleInterface* accessibleMenuItem(const QString& className, QObject* object) {
    // Qt asks again with the name of each base class, so an object of a class derived from QAction
    // can still match here.
    if (className != QLatin1String(QAction::staticMetaObject.className())) {
        return nullptr;
    }
    auto* action = static_cast<QAction*>(object);
    if (action->menu() != nullptr || action->isSeparator()) {
        return nullptr;
    }
    // An action can be in several menus and toolbars at once: the first menu found becomes its
    // parent, and an action in no menu gets null.
    for (QObject* holder : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            return new AccessibleMenuItem(action, menu);
        }
    }
    return nullptr;
}

} // namespace guizzoli
