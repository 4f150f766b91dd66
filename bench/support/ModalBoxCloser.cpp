#include "ModalBoxCloser.h"

#include "NotificationBox.h"

#include <QApplication>

namespace guizzoli::bench {

ModalBoxCloser::ModalBoxCloser() {
    qApp->installEventFilter(this);
}

bool ModalBoxCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<NotificationBox*>(watched) != nullptr) {
        // Once its own event loop runs, like a click on its button.
        QMetaObject::invokeMethod(
            this,
            [] {
                if (NotificationBox* box = NotificationBox::newest()) {
                    box->close();
                }
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace guizzoli::bench
