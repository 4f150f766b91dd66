#include "ModalBoxCloser.h"

#include <QApplication>
#include <QWidget>

namespace guizzoli::bench {

ModalBoxCloser::ModalBoxCloser() {
    qApp->installEventFilter(this);
}

bool ModalBoxCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow() && widget->isModal()) {
            // Once its own event loop runs, like a click on its button.
            QMetaObject::invokeMethod(
                this,
                [] {
                    if (QWidget* box = QApplication::activeModalWidget()) {
                        box->close();
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

} // namespace guizzoli::bench
