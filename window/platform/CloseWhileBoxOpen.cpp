#include "CloseWhileBoxOpen.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace guizzoli {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

CloseWhileBoxOpen::CloseWhileBoxOpen(QWidget& mainWindow) : mainWindow_(mainWindow) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr) {
        wmProtocols_ = internAtom(x11->connection(), "WM_PROTOCOLS");
        wmDeleteWindow_ = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    }
}

bool CloseWhileBoxOpen::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
    if (wmProtocols_ == XCB_ATOM_NONE || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    const bool closeOfMainWindow = request->type == wmProtocols_ &&
                                   request->data.data32[0] == wmDeleteWindow_ &&
                                   request->window == mainWindow_.internalWinId();
    if (!closeOfMainWindow || QApplication::activeModalWidget() == nullptr) {
        return false; // Qt handles it as usual
    }
    // The window closes its boxes with it and makes no sound after; its closing ends the program.
    mainWindow_.close();
    return true;
}

} // namespace guizzoli
