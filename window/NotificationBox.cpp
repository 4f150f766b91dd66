#include "NotificationBox.h"

#include "FocusRules.h"
#include "FrameExtents.h"
#include "LineWrap.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace guizzoli {

namespace {

// The desktop writes the title in its own title font, most often bold and larger than the
// text's; beside it stand the box's icon and its close button, each about as wide as the
// title bar is high, some twice the font's height. Qt's own allowance for them is a fixed
// 50 pixels, which leaves a short box's title cut off under several window managers.
int widthForTitle(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

// A box owned by the window stays above it and goes with it, but Qt would centre it on the
// window; it belongs in the middle of the screen.
class ScreenCentredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    explicit ScreenCentredMessageBox(QWidget* owner)
        : QMessageBox(owner),
          // An X11 window manager frames the box only once it is shown: centred without its
          // frame, the box would stand half a title bar too high. A box the player has dragged
          // keeps its frame, and its place.
          frameExtents_(*this, [this](QMargins frame) {
              if (frame != centredWithFrame_) {
                  centreOnScreen(frame);
              }
          }) {
        // A box is read and closed, never minimised or maximised. Window managers read this;
        // the title bar Qt 6.4 draws itself on Wayland offers both whatever is asked.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    }

protected:
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // Qt's message box sizes itself anew, its text rewrapped, whenever its layout asks to.
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            fitToLines();
        }
        return handled;
    }

    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // settles the size, the text rewrapped at its own limit
        fitToLines();
        centreOnScreen(windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins());
    }

private:
    // The text comes wrapped already, at half the screen's width; the label shows its lines as
    // they are, where Qt's message box would wrap them again within its own narrower limit.
    void fitToLines() {
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setWordWrap(false);
        }
        layout()->activate();
        const QSize needed = layout()->totalMinimumSize();
        setFixedSize(std::max(needed.width(), widthForTitle(windowTitle())), needed.height());
        // What the changes above ask of the layout is done: asking again would rewrap the text.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    // Placed by its inside, which Qt places exactly whatever it believes of the frame.
    void centreOnScreen(QMargins frame) {
        centredWithFrame_ = frame;
        QRect framed = rect().marginsAdded(frame);
        framed.moveCenter(screen()->availableGeometry().center());
        setGeometry(framed.marginsRemoved(frame));
    }

    QMargins centredWithFrame_;
    FrameExtents frameExtents_;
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Screen readers read an alert's text from the labels inside it, but Orca 48, the one beside
    // Qt 6.8 on the desktops, passes over a label of fewer than three words as a likely caption:
    // "Bravo !!!" would go unheard. It reads the alert's description first, whole. Orca 43, beside
    // Qt 6.4, reads the labels and then the description too, which would say the text twice.
    box.setAccessibleDescription(box.text());
#endif
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon({}); // the plain button of a desktop message box
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (owner != nullptr) {
        const FocusHeldWhileBoxOpen held(*owner);
        box.exec();
    } else {
        box.exec();
    }
    // The owner takes the activation back, and with it gives the focus to its first enabled tab
    // stop, whether or not the window manager hands activation back to it.
    if (owner != nullptr) {
        owner->activateWindow();
    }
}

} // namespace guizzoli

#include "NotificationBox.moc"
