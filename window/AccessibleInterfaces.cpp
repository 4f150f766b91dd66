/*
 * Hands Qt the factories it consults, by class name, when it needs the accessible interface of an
 * object; a factory that answers null leaves the object to the others or to Qt's own handling.
 */
#include "AccessibleInterfaces.h"

#include "AccessibleMenuItem.h"
#include "CircleShape.h"
#include "CounterDisplay.h"
#include "GatedButtons.h"
#include "NotificationBox.h"
#include "PlayArea.h"
#include "RaisedPanel.h"

#include <QAccessible>

namespace guizzoli {

void installAccessibleInterfaces() {
    QAccessible::installFactory(accessibleCircle);
    QAccessible::installFactory(accessibleGatedButton);
    QAccessible::installFactory(accessibleMenuItem);
    QAccessible::installFactory(accessibleNotificationBox);
    QAccessible::installFactory(accessibleCounterCaption);
    QAccessible::installFactory(accessiblePlayArea);
    QAccessible::installFactory(accessibleRaisedPanel);
}

} // namespace guizzoli
