#include "X11SizeRequest.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace guizzoli {

namespace {

// Often enough that a window let go by the window manager shrinks back within a glance.
constexpr int checkIntervalMs = 100;
// Checks made with no pointer button held: a window manager that refuses the size for good
// (a tiling one, say) is asked for a few seconds, not for ever.
constexpr int checksWithButtonsUp = 30;

constexpr std::uint16_t anyButton = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                    XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

} // namespace

X11SizeRequest::X11SizeRequest(QWidget& window, std::function<bool()> stillWanted)
    : window_(window), stillWanted_(std::move(stillWanted)) {
    nextCheck_.setSingleShot(true);
    nextCheck_.setInterval(checkIntervalMs);
    QObject::connect(&nextCheck_, &QTimer::timeout, &window_, [this] { check(); });
}

bool X11SizeRequest::ask(QSize size) {
    if (x11Connection() == nullptr || window_.windowHandle() == nullptr) {
        return false;
    }
    size_ = size;
    checksLeft_ = checksWithButtonsUp;
    send();
    nextCheck_.start();
    return true;
}

QSize X11SizeRequest::nativeSize() const {
    const qreal ratio = window_.windowHandle()->devicePixelRatio();
    return {static_cast<int>(std::lround(size_.width() * ratio)),
            static_cast<int>(std::lround(size_.height() * ratio))};
}

void X11SizeRequest::send() {
    xcb_connection_t* connection = x11Connection();
    const QSize size = nativeSize();
    const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width()),
                                    static_cast<std::uint32_t>(size.height())};
    xcb_configure_window(connection, windowId(), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

void X11SizeRequest::check() {
    if (window_.windowHandle() == nullptr || !stillWanted_()) {
        return;
    }
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = windowId();
    const QSize size = nativeSize();
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) {
        return;
    }
    if (geometry->width == size.width() && geometry->height == size.height()) {
        // Mutter, busy, may go on showing the grown window's picture cut to the new size, and
        // take in only what is drawn once it has caught up: the window is drawn whole once more.
        QTimer::singleShot(checkIntervalMs, &window_, [this] { window_.update(); });
        return;
    }
    // While a button is held the window manager may still be resizing, and the request would
    // be dropped again; the wait for its end is the player's, and not counted.
    const auto pointer =
        owned(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, id), nullptr));
    if (!pointer || (pointer->mask & anyButton) == 0) {
        send();
        --checksLeft_;
    }
    if (checksLeft_ > 0) {
        nextCheck_.start();
    }
}

xcb_connection_t* X11SizeRequest::x11Connection() {
    // Qt's offscreen platform offers the interface too, with no connection behind it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::uint32_t X11SizeRequest::windowId() const {
    return static_cast<std::uint32_t>(window_.windowHandle()->winId());
}

} // namespace guizzoli
