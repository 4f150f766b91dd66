#pragma once

#include <QDialog>
#include <QString>

class QAccessibleInterface;
class QLabel;
class QObject;
class QWidget;

namespace guizzoli {

/// A message: `text` under `title`, with no icon and one "OK" button, centred on the screen, its
/// lines wrapped at half the screen's width. Enter, Esc, the button and the title bar close it.
class NotificationBox : public QDialog {
    Q_OBJECT
public:
    NotificationBox(QWidget* owner, const QString& title, const QString& text);

    /// The message as given, before its lines were wrapped to the screen.
    QString text() const;

    /// The box that takes input now, the last opened of those open; null when none is.
    static NotificationBox* newest();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnScreen();
    void settleInFrame();

    QString text_;
    QLabel* label_;
    QMargins centredWithFrame_;
    bool activationAsked_ = false;
};

/// Shows a NotificationBox over `owner` and returns once the player has closed it; the owner's
/// controls take no input meanwhile.
void showNotificationBox(QWidget* owner, const QString& title, const QString& text);

/// The box's interface for assistive technologies, as a factory QAccessible installs.
QAccessibleInterface* accessibleNotificationBox(const QString& className, QObject* object);

} // namespace guizzoli
