#include "NotificationBox.h"

#include "LineWrap.h"

#include <QAccessibleWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace guizzoli {

namespace {

// A box owned by the window stays above it and goes with it, but Qt would centre it on the
// window; it belongs in the middle of the screen.
class ScreenCentredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    explicit ScreenCentredMessageBox(QWidget* owner) : QMessageBox(owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // settles the final size
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
};

} // namespace

// Every box tells the player something they have to take in before playing on: screen readers
// read out the whole of an alert when it appears, as they do for a desktop's message dialogs.
QAccessibleInterface* accessibleNotificationBox(const QString& className, QObject* object) {
    if (className == QLatin1String(ScreenCentredMessageBox::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
    return nullptr;
}

void showNotificationBox(QWidget* owner, const QString& title, const QString& text) {
    ScreenCentredMessageBox box(owner);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    const int halfScreen = box.screen()->geometry().width() / 2;
    box.setText(wrapLines(text, box.fontMetrics(), halfScreen));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon({}); // the plain button of a desktop message box
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // The owner takes the activation back, and with it gives the focus to its first enabled tab
    // stop, whether or not the window manager hands activation back to it.
    if (owner != nullptr) {
        owner->activateWindow();
    }
}

} // namespace guizzoli

#include "NotificationBox.moc"
