#pragma once

#include <QPushButton>
#include <QRadioButton>

class QAccessibleInterface;

namespace guizzoli {

/// A push button of the window, which assistive technologies press through the command gate:
/// answered at once, pressed from the event loop, and not while a box holds the window.
class GatedPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

/// A radio button of the window, which assistive technologies check and focus through the command
/// gate, as GatedPushButton.
class GatedRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};

/// Their interface for assistive technologies, as a factory QAccessible installs: heard as Qt's
/// own buttons are, with the same actions.
QAccessibleInterface* accessibleGatedButton(const QString& className, QObject* object);

} // namespace guizzoli
