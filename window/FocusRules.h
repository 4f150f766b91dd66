#pragma once

#include <QList>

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

} // namespace guizzoli
