#pragma once

#include <QList>
#include <QPointer>

class QRadioButton;
class QWidget;

namespace guizzoli {

/// Of a group of exclusive radio buttons, only the selected one is reached with Tab; the others
/// still take the focus from a click or their access key.
void makeSelectedRadioTheTabStop(const QList<QRadioButton*>& group);

/// A control disabled while it has the focus leaves the focus to its window rather than passing
/// it on, so that Enter then falls to the default button. The window gives it to its first
/// enabled tab stop when it is next activated.
void setEnabledLeavingFocusToWindow(QWidget& control, bool enabled);

/// While a box is open over `window`, and until the handler that opened it has returned, the
/// window's controls take no focus from an activation: closed, a box gives the activation back to
/// the window at a moment the desktop chooses, often while the handler is still changing which
/// controls are enabled or about to open the next box, and a screen reader would announce a
/// control on its way to being disabled. Once the handler has returned, the focus goes back to
/// the control that had it, if that still takes it, or else to the window's first enabled tab
/// stop. Lives as long as the box is open.
class FocusHeldWhileBoxOpen {
public:
    explicit FocusHeldWhileBoxOpen(QWidget& window);
    ~FocusHeldWhileBoxOpen();
    FocusHeldWhileBoxOpen(const FocusHeldWhileBoxOpen&) = delete;
    FocusHeldWhileBoxOpen& operator=(const FocusHeldWhileBoxOpen&) = delete;

private:
    QPointer<QObject> hold_;
};

} // namespace guizzoli
