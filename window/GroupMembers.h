#pragma once

#include <QList>

class QAccessibleInterface;
class QGroupBox;
class QObject;
class QRadioButton;
class QString;

namespace guizzoli {

/// Lets assistive technologies hear `members` as within `group`, the frame they are drawn in,
/// though they are its siblings: a screen reader then names the group as it reaches them. Only
/// what they are told changes; the widgets stay where they are.
void presentAsMembers(QGroupBox& group, const QList<QRadioButton*>& members);

/// The interfaces of the group, its members and their panel, as a factory QAccessible installs.
QAccessibleInterface* accessibleGroupMembers(const QString& className, QObject* object);

} // namespace guizzoli
