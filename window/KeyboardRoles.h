#pragma once

class QKeyEvent;
class QPushButton;
class QWidget;

namespace guizzoli {

/// The keys a dialog would handle by itself, for a main window: Enter presses the focused
/// button or else the default button, Esc presses the cancel button, and the underlined letter
/// of a button or radio button acts alone as well as with Alt (Qt does the Alt part itself).
/// Disabled controls take no key.
class KeyboardRoles {
public:
    KeyboardRoles(QWidget& window, QPushButton& defaultButton, QPushButton& cancelButton)
        : window_(window), defaultButton_(defaultButton), cancelButton_(cancelButton) {}

    /// Acts on the key if it has one of these roles; returns whether it did.
    bool handle(const QKeyEvent& event) const;

private:
    bool pressFocusedOrDefaultButton() const;
    bool pressCancelButton() const;
    bool actOnAccessKey(int key) const;

    QWidget& window_;
    QPushButton& defaultButton_;
    QPushButton& cancelButton_;
};

} // namespace guizzoli
