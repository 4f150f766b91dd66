/*
 * Listens to the raw X11 events Qt receives and hands a window's frame margins to a callback
 * whenever the window manager sets them. The constructor looks up the property's atom and installs
 * the filter only if that succeeds; the atom then tells the destructor whether there is a filter
 * to remove. The event says only that the property changed, so each match reads its value from the
 * server.
 */
#include "FrameExtents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace guizzoli {

namespace {

constexpr char frameExtentsName[] = "_NET_FRAME_EXTENTS";

xcb_connection_t* xConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

FrameExtents::FrameExtents(const QWidget& window, std::function<void(QMargins)> framed)
    : window_(window), framed_(std::move(framed)) {
    xcb_connection_t* connection = xConnection();
    if (connection == nullptr) {
        return;
    }
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, sizeof frameExtentsName - 1, frameExtentsName);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply != nullptr) {
        frameExtentsAtom_ = reply->atom;
        std::free(reply);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

FrameExtents::~FrameExtents() {
    if (frameExtentsAtom_ != XCB_ATOM_NONE) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool FrameExtents::nativeEventFilter(const QByteArray& eventType, void* message,
                                     qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; with it masked off, 0x9c counts as 0x1c,
    // PropertyNotify, too.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    // internalWinId, unlike winId, does not create a native window; it is 0 while there is none,
    // which matches no event.
    if (change->atom != frameExtentsAtom_ || change->window != window_.internalWinId() ||
        change->state != XCB_PROPERTY_NEW_VALUE) {
        return false;
    }
    xcb_connection_t* connection = xConnection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, change->window, frameExtentsAtom_, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    // Four 32-bit values make 16 bytes; a property deleted since the event, or of another type,
    // fails here and is ignored.
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        std::uint32_t extents[4]; // left, right, top, bottom
        std::memcpy(extents, xcb_get_property_value(reply), sizeof extents);
        // QMargins takes left, top, right, bottom, so extents 1, 2, 30, 4 become QMargins(1, 30,
        // 2, 4).
        framed_(QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                         static_cast<int>(extents[1]), static_cast<int>(extents[3])));
    }
    std::free(reply);
    return false; // Qt reads it too
}

} // namespace guizzoli
