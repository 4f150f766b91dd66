#include "CloseWhileBoxOpen.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace guizzoli {

CloseWhileBoxOpen::CloseWhileBoxOpen(QWidget& mainWindow) : mainWindow_(mainWindow) {
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
}

CloseWhileBoxOpen::~CloseWhileBoxOpen() {
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
}

bool CloseWhileBoxOpen::sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) {
    const bool closeOfMainWindow =
        event->type == QWindowSystemInterfacePrivate::Close &&
        static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event)->window ==
            mainWindow_.windowHandle();
    if (closeOfMainWindow && QApplication::activeModalWidget() != nullptr) {
        // The window closes its boxes with it and makes no sound after; its closing ends the
        // program.
        mainWindow_.close();
        return true;
    }
    return QWindowSystemEventHandler::sendEvent(event); // Qt handles it as usual
}

} // namespace guizzoli
