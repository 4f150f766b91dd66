#pragma once

#include <QObject>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace guizzoli {

/// The keys a dialog would handle by itself, for a main window: Enter presses the focused
/// button or else the default button, Esc presses the cancel button, both only with no Shift,
/// Ctrl or Alt held; and the underlined letter of a button or radio button acts alone as well as
/// with Alt (Qt does the Alt part itself). Disabled controls take no key.
class KeyboardRoles : public QObject {
    Q_OBJECT
public:
    /// Takes up its roles in `window` at once, for as long as the window lives.
    KeyboardRoles(QWidget& window, QPushButton& defaultButton, QPushButton& cancelButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle(const QKeyEvent& event) const;
    void pressFocusedOrDefaultButton() const;
    bool actOnAccessKey(int key) const;

    QWidget& window_;
    QPushButton& defaultButton_;
    QPushButton& cancelButton_;
};

} // namespace guizzoli
