#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace guizzoli {

/// Shows `text` in a modal box with no icon and one "OK" button, under `title`, centred on the
/// screen, its lines wrapped at half the screen's width; returns once the player has closed it
/// with Enter, Esc, the button or the title bar. The owner takes no input meanwhile, but its
/// timers tick on.
void showNotificationBox(QWidget* owner, const QString& title, const QString& text);

/// The box's interface for assistive technologies, as a factory QAccessible installs.
QAccessibleInterface* accessibleNotificationBox(const QString& className, QObject* object);

} // namespace guizzoli
