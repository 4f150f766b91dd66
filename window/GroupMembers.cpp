/*
 * Rearranges what assistive technologies hear without moving a widget. presentAsMembers records
 * the group on each radio button as a dynamic property, and the interfaces read it back at each
 * query. The containers leave a marked button out of its panel's children and count it among its
 * group's, while the button gives the same group as its parent. Both directions rest on that one
 * property, so parent and children agree.
 */
#include "GroupMembers.h"

#include "RaisedPanel.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QKeySequence>
#include <QRadioButton>

namespace guizzoli {

namespace {

constexpr const char* groupProperty = "guizzoliAccessibleGroup";

// Null for a widget never marked: an unset property reads as an invalid QVariant, which casts to a
// null pointer.
QWidget* groupOf(const QObject* member) {
    return qvariant_cast<QWidget*>(member->property(groupProperty));
}

// A container's children as Qt lists them, less those heard in a group, followed by the members
// of its own group.
QList<QWidget*> heardWithin(QWidget& container) {
    // Take a panel holding a group box and two radio buttons marked with it: the panel yields the
    // box alone, and the box yields the two buttons.
    QList<QWidget*> heard;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && groupOf(child) == nullptr) {
            heard.append(child);
        }
    }
    if (QWidget* panel = container.parentWidget()) {
        // Members are looked for among the group's siblings, so a marked button with a different
        // parent would not be found here.
        for (QWidget* sibling : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (groupOf(sibling) == &container) {
                heard.append(sibling);
            }
        }
    }
    return heard;
}

// Count, child and index all come from heardWithin, so an index given by one fits the others until
// the widgets or their marks change.
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget* container, QAccessible::Role role)
        : QAccessibleWidget(container, role) {}

    int childCount() const override { return static_cast<int>(heardWithin(*widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> heard = heardWithin(*widget());
        return index >= 0 && index < heard.size()
                   ? QAccessible::queryAccessibleInterface(heard[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // A null child, or one that stands for no widget, becomes a null control; the list holds
        // no null, so the answer is then -1.
        auto* control = child != nullptr ? qobject_cast<QWidget*>(child->object()) : nullptr;
        return static_cast<int>(heardWithin(*widget()).indexOf(control));
    }
};

class AccessibleGroup : public AccessibleContainer {
public:
    explicit AccessibleGroup(QGroupBox* group)
        : AccessibleContainer(group, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QGroupBox*>(widget())->title()
                                      : AccessibleContainer::text(t);
    }
};

// What Qt tells of a radio button, with its group, if it has one, as its parent: a screen reader
// names the group as the focus enters it. Made for every radio button, since Qt may ask for one
// before it joins its group.
class AccessibleMember : public QAccessibleWidget {
public:
    explicit AccessibleMember(QRadioButton* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override {
        // Without a group the button keeps the parent Qt gives it, so an unmarked radio button is
        // heard where it stands.
        QWidget* group = groupOf(widget());
        return group != nullptr ? QAccessible::queryAccessibleInterface(group)
                                : QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return radio().text().remove(u'&');
        }
        if (t == QAccessible::Accelerator) {
            return QKeySequence::mnemonic(radio().text()).toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = radio().isChecked();
        return state;
    }

    QStringList actionNames() const override {
        if (!widget()->isEnabled()) {
            return {};
        }
        // Toggling comes ahead of what Qt offers for a plain widget, such as taking the focus.
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == toggleAction() && widget()->isEnabled()) {
            radio().click(); // as the mouse or the access key chooses a level
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == toggleAction()) {
            // The same text as the accelerator above: a caption "&Easy" gives Alt+E in the
            // platform's spelling.
            return {text(QAccessible::Accelerator)};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    QRadioButton& radio() const { return *static_cast<QRadioButton*>(widget()); }
};

} // namespace

// Stores a pointer only, without owning the group; marking a button again moves it to the newer
// group.
void presentAsMembers(QGroupBox& group, const QList<QRadioButton*>& members) {
    for (QRadioButton* member : members) {
        member->setProperty(groupProperty, QVariant::fromValue<QWidget*>(&group));
    }
}

// A class derived from QRadioButton or QGroupBox gets these interfaces too, unless a factory has
// already answered for its own name, since Qt goes on to ask for the base names.
QAccessibleInterface* accessibleGroupMembers(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton")) {
        return new AccessibleMember(static_cast<QRadioButton*>(object));
    }
    if (className == QLatin1String("QGroupBox")) {
        return new AccessibleGroup(static_cast<QGroupBox*>(object));
    }
    if (className == QLatin1String(RaisedPanel::staticMetaObject.className())) {
        return new AccessibleContainer(static_cast<QWidget*>(object), QAccessible::Client);
    }
    return nullptr;
}

} // namespace guizzoli
