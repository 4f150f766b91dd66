#include "CloseWhileBoxOpen.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <private/qwindow_p.h>

namespace guizzoli {

CloseWhileBoxOpen::CloseWhileBoxOpen(QWidget& mainWindow) : mainWindow_(mainWindow) {
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
}

CloseWhileBoxOpen::~CloseWhileBoxOpen() {
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
}

bool CloseWhileBoxOpen::sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) {
    QWindow* const window = mainWindow_.windowHandle();
    const bool closeOfMainWindow =
        window != nullptr && event->type == QWindowSystemInterfacePrivate::Close &&
        static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event)->window == window;
    // A close the program makes itself, QWindow::close(), also asks the platform window to
    // close, and Qt 6.8, unlike 6.4, hands that request to this handler too: Qt lets it through
    // in spite of the box, and so must the handler, or the window, closing itself below, would
    // never close.
    const bool closeByTheProgram = closeOfMainWindow && QWindowPrivate::get(window)->inClose;
    if (closeOfMainWindow && !closeByTheProgram && QApplication::activeModalWidget() != nullptr) {
        // The window closes its boxes with it and makes no sound after; its closing ends the
        // program.
        mainWindow_.close();
        return true;
    }
    return QWindowSystemEventHandler::sendEvent(event); // Qt handles it as usual
}

} // namespace guizzoli
