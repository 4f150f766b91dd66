/*
 * Gives the gated push and radio buttons one accessible interface, which reads name, state and
 * actions from the widget at each query. accessibleGatedButton chooses the role from the class
 * name and makes the interface. An action requested through it is not carried out in doAction
 * itself but handed to postCommand, with the button and a callable that does the work.
 */
#include "GatedButtons.h"

#include "CommandGate.h"

#include <QAccessibleWidget>

namespace guizzoli {

namespace {

class AccessibleGatedButton : public QAccessibleWidget {
public:
    AccessibleGatedButton(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        QString text;
        if (t == QAccessible::Name) {
            text = button().accessibleName();
            if (text.isEmpty()) {
                // An accessible name set on the button wins; otherwise the caption stands in
                // without its access key mark, so "&New" is heard as "New".
                text = QString(button().text()).remove(u'&');
            }
        } else if (t == QAccessible::Accelerator) {
            // Enter presses the default button from anywhere in the window.
            const auto* push = qobject_cast<const QPushButton*>(&button());
            text = push != nullptr && push->isDefault()
                       ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                       : QKeySequence::mnemonic(button().text()).toString(QKeySequence::NativeText);
        }
        // Kinds of text not handled above, and those that came out empty, fall back to Qt's own
        // answer.
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button().isCheckable();
        state.checked = button().isChecked();
        state.pressed = button().isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(&button())) {
            state.defaultButton = push->isDefault();
        }
        return state;
    }

    // The same while a box holds the window, which takes away the buttons' focus policies: a
    // screen reader that remembers an action by its place in the list still finds it there.
    QStringList actionNames() const override {
        // A disabled button offers no action at all, not even taking the focus.
        if (!button().isEnabled()) {
            return {};
        }
        return {button().isCheckable() ? toggleAction() : pressAction(), setFocusAction()};
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) {
            return {button().shortcut().toString()};
        }
        return {};
    }

    void doAction(const QString& actionName) override {
        auto* target = static_cast<QAbstractButton*>(widget());
        if (actionName == pressAction()) {
            postCommand(*target, [target] { target->click(); });
        } else if (actionName == toggleAction()) {
            // toggle() emits toggled but not clicked, and leaves the checked button of an
            // exclusive group checked.
            postCommand(*target, [target] { target->toggle(); });
        } else if (actionName == setFocusAction()) {
            postCommand(*target, [target] { target->setFocus(Qt::OtherFocusReason); });
        }
    }

private:
    const QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

} // namespace

// Qt asks with the most derived class name first and then with its bases, so null leaves the
// object to another factory or to a base's interface. The names compared include the namespace, as
// the meta-objects give them.
QAccessibleInterface* accessibleGatedButton(const QString& className, QObject* object) {
    if (className == QLatin1String(GatedPushButton::staticMetaObject.className())) {
        return new AccessibleGatedButton(static_cast<QAbstractButton*>(object),
                                         QAccessible::Button);
    }
    if (className == QLatin1String(GatedRadioButton::staticMetaObject.className())) {
        return new AccessibleGatedButton(static_cast<QAbstractButton*>(object),
                                         QAccessible::RadioButton);
    }
    return nullptr;
}

} // namespace guizzoli
