#include "AccessibleInterfaces.h"

#include "CircleShape.h"
#include "CounterDisplay.h"
#include "GroupMembers.h"
#include "NotificationBox.h"
#include "PlayArea.h"

#include <QAccessible>

namespace guizzoli {

void installAccessibleInterfaces() {
    QAccessible::installFactory(accessibleCircle);
    QAccessible::installFactory(accessibleNotificationBox);
    QAccessible::installFactory(accessibleCounterCaption);
    QAccessible::installFactory(accessiblePlayArea);
    QAccessible::installFactory(accessibleGroupMembers);
}

} // namespace guizzoli
