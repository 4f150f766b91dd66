#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace guizzoli {

/// The interface of an item of a menu for assistive technologies, as a factory QAccessible
/// installs: heard as Qt's own items are, with its press action going through the command gate
/// (answered at once, chosen from the event loop, not while a box holds the window).
QAccessibleInterface* accessibleMenuItem(const QString& className, QObject* object);

} // namespace guizzoli
