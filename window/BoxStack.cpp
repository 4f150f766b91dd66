#include "BoxStack.h"

#include "NotificationBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace guizzoli {

namespace {

bool addressedTo(const NotificationBox& box, const QObject& watched) {
    if (const auto* widget = qobject_cast<const QWidget*>(&watched)) {
        return widget->window() == &box;
    }
    if (const auto* window = qobject_cast<const QWindow*>(&watched)) {
        return window == box.windowHandle();
    }
    return true; // not a window's: no input of the player's
}

// Ends a box's loop once the box has gone by any way the program has: its own close, a hide, or
// its destruction. A hide by the desktop (a minimise, an unmap) leaves it open.
class LoopUntilGone : public QObject {
public:
    LoopUntilGone(NotificationBox& box, QEventLoop& loop) : QObject(&box), loop_(loop) {
        connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
        connect(&box, &QObject::destroyed, &loop, &QEventLoop::quit);
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            loop_.quit();
        }
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

BoxStack& BoxStack::instance() {
    static BoxStack stack;
    return stack;
}

void BoxStack::run(NotificationBox& box) {
    opened(box);
    QPointer<NotificationBox> alive(&box);
    QEventLoop loop;
    new LoopUntilGone(box, loop);
    box.show();
    if (box.isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    closed(alive);
}

NotificationBox* BoxStack::newest() const {
    return open_.isEmpty() ? nullptr : open_.last().data();
}

bool BoxStack::holdsInputFrom(const QObject& target) const {
    NotificationBox* box = newest();
    return box != nullptr && !addressedTo(*box, target);
}

void BoxStack::closeAllOver(const QWidget& window) {
    for (const QPointer<NotificationBox>& box : QList(open_)) {
        if (box != nullptr && box->parentWidget() == &window) {
            box->close();
        }
    }
}

void BoxStack::opened(NotificationBox& box) {
    open_.append(&box);
    if (open_.size() == 1) {
        QCoreApplication::instance()->installEventFilter(this);
        emit holdChanged(true);
    }
}

void BoxStack::closed(NotificationBox* box) {
    open_.removeAll(box);
    open_.removeAll(nullptr);
    if (open_.isEmpty()) {
        QCoreApplication::instance()->removeEventFilter(this);
        emit holdChanged(false);
    }
}

bool BoxStack::eventFilter(QObject* watched, QEvent* event) {
    if (!holdsInputFrom(*watched)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept(); // taken, so that no shortcut or access key acts on it
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    case QEvent::WindowActivate:
        // A click on the window behind hands it the activation: the box takes it back, and
        // comes back if the desktop has minimised it meanwhile.
        if (auto* window = qobject_cast<QWidget*>(watched);
            window != nullptr && window->isWindow()) {
            QTimer::singleShot(0, this, &BoxStack::bringBackNewest);
        }
        return false;
    default:
        return false;
    }
}

void BoxStack::bringBackNewest() {
    // Asked for the activation, the desktop shows a box it has minimised again.
    if (NotificationBox* box = newest()) {
        box->raise();
        box->activateWindow();
    }
}

} // namespace guizzoli
