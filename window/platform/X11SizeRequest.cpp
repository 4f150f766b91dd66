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

void X11SizeRequest::follow(QSize size) {
    if (qGuiApp->nativeInterface<QNativeInterface::QX11Application>() == nullptr) {
        return;
    }
    size_ = size;
    checksLeft_ = checksWithButtonsUp;
    nextCheck_.start();
}

void X11SizeRequest::check() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = window_.windowHandle();
    if (x11 == nullptr || handle == nullptr || !stillWanted_()) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const qreal ratio = handle->devicePixelRatio();
    const auto width = static_cast<std::uint32_t>(std::lround(size_.width() * ratio));
    const auto height = static_cast<std::uint32_t>(std::lround(size_.height() * ratio));

    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry || (geometry->width == width && geometry->height == height)) {
        return;
    }
    // While a button is held the window manager may still be resizing, and the request would
    // be dropped again; the wait for its end is the player's, and not counted.
    const auto pointer =
        owned(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, id), nullptr));
    const bool buttonHeld = pointer && (pointer->mask & anyButton) != 0;
    if (!buttonHeld) {
        const std::uint32_t values[] = {width, height};
        xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        xcb_flush(connection);
        --checksLeft_;
    }
    if (checksLeft_ > 0) {
        nextCheck_.start();
    }
}

} // namespace guizzoli
