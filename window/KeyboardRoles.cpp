/*
 * Filters key presses on the window and on its push buttons, and both paths meet in handle(). A
 * button's filter deals with Enter alone; other keys go on to the button and, if it ignores them,
 * climb to the window, where the filter sees them. There handle() chooses between the focused or
 * default button, the cancel button and an access key.
 */
#include "KeyboardRoles.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

namespace guizzoli {

namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Keypad keys carry a modifier of their own; it does not count as one held.
bool only(const QKeyEvent& event, Qt::KeyboardModifiers allowed) {
    // With Shift and Alt allowed, Shift+A passes, but Ctrl+A leaves the Ctrl bit standing and
    // fails.
    return (event.modifiers() & ~(allowed | Qt::KeypadModifier)) == Qt::NoModifier;
}

void clickIfEnabled(QPushButton& button) {
    if (button.isEnabled()) {
        button.click();
    }
}

} // namespace

KeyboardRoles::KeyboardRoles(QWidget& window, QPushButton& defaultButton, QPushButton& cancelButton)
    : QObject(&window), window_(window), defaultButton_(defaultButton),
      cancelButton_(cancelButton) {
    // Only push buttons that exist at this moment are filtered, so the window's buttons must be
    // made first.
    window.installEventFilter(this);
    // A focused push button would take Enter itself, whatever modifier is held.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(this);
    }
}

bool KeyboardRoles::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == &window_) {
        return handle(key);
    }
    if (!isEnter(key)) {
        return false;
    }
    // The result is dropped on purpose: Ctrl+Enter presses nothing, yet must still be kept from
    // the button.
    handle(key);
    return true;
}

bool KeyboardRoles::handle(const QKeyEvent& event) const {
    if (isEnter(event) && only(event, Qt::NoModifier)) {
        pressFocusedOrDefaultButton();
        return true;
    }
    if (event.key() == Qt::Key_Escape && only(event, Qt::NoModifier)) {
        clickIfEnabled(cancelButton_);
        return true;
    }
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z &&
        only(event, Qt::ShiftModifier | Qt::AltModifier)) {
        return actOnAccessKey(event.key());
    }
    return false;
}

void KeyboardRoles::pressFocusedOrDefaultButton() const {
    auto* focused = qobject_cast<QPushButton*>(window_.focusWidget());
    // With a radio button focused, the cast gives null and Enter goes to the default button; if
    // that is disabled, nothing is pressed.
    clickIfEnabled(focused != nullptr && focused->isEnabled() ? *focused : defaultButton_);
}

bool KeyboardRoles::actOnAccessKey(int key) const {
    // The bare letter is compared as its Alt combination, so N matches a caption "&New", whose
    // mnemonic is Alt+N. The first enabled, visible match is the only one clicked.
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
