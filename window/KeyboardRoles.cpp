#include "KeyboardRoles.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

namespace guizzoli {

namespace {

// Keypad keys carry a modifier of their own; it does not count as one held.
bool only(const QKeyEvent& event, Qt::KeyboardModifiers allowed) {
    return (event.modifiers() & ~(allowed | Qt::KeypadModifier)) == Qt::NoModifier;
}

void click(QPushButton& button) {
    if (button.isEnabled()) {
        button.click();
    }
}

} // namespace

bool KeyboardRoles::handle(const QKeyEvent& event) const {
    const int key = event.key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && only(event, Qt::NoModifier)) {
        return pressFocusedOrDefaultButton();
    }
    if (key == Qt::Key_Escape && only(event, Qt::NoModifier)) {
        return pressCancelButton();
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z && only(event, Qt::ShiftModifier | Qt::AltModifier)) {
        return actOnAccessKey(key);
    }
    return false;
}

bool KeyboardRoles::pressFocusedOrDefaultButton() const {
    auto* focused = qobject_cast<QPushButton*>(window_.focusWidget());
    click(focused != nullptr && focused->isEnabled() ? *focused : defaultButton_);
    return true;
}

bool KeyboardRoles::pressCancelButton() const {
    click(cancelButton_);
    return true;
}

bool KeyboardRoles::actOnAccessKey(int key) const {
    const QKeySequence accessKey(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    for (QAbstractButton* button : window_.findChildren<QAbstractButton*>()) {
        if (!button->isEnabled() || !button->isVisible() ||
            QKeySequence::mnemonic(button->text()) != accessKey) {
            continue;
        }
        // A level is chosen by moving to it, as its Alt key does.
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            button->setFocus(Qt::ShortcutFocusReason);
        }
        button->click();
        return true;
    }
    return false;
}

} // namespace guizzoli
