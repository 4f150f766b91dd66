#include "FocusRules.h"

#include <QRadioButton>

namespace guizzoli {

void makeSelectedRadioTheTabStop(const QList<QRadioButton*>& group) {
    auto update = [group] {
        for (QRadioButton* radio : group) {
            radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* radio : group) {
        QObject::connect(radio, &QRadioButton::toggled, radio, update);
    }
    update();
}

void setEnabledLeavingFocusToWindow(QWidget& control, bool enabled) {
    // Qt would move the focus on to the next control instead, also in a window that is not active.
    if (!enabled && control.window()->focusWidget() == &control) {
        control.clearFocus();
    }
    control.setEnabled(enabled);
}

} // namespace guizzoli
