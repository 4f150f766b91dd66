/*
 * Watches an X connection for windows being mapped and asks windows to close. The constructor
 * subscribes to the root's substructure; from then on events queue on the connection, so
 * waitForMap also finds a map that came before it was called. The time it returns is taken when
 * the event is read.
 */
#include "MapWatcher.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace guizzoli::bench {

namespace {

using EventPointer = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

} // namespace

MapWatcher::MapWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) {
        // A failed connection is still an object to release, and the destructor does not run once
        // the constructor throws.
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_discard_reply(connection_, xcb_change_window_attributes_checked(connection_, root_,
                                                                        XCB_CW_EVENT_MASK, &mask)
                                       .sequence);
    xcb_flush(connection_);
}

MapWatcher::~MapWatcher() {
    xcb_disconnect(connection_);
}

std::optional<MapWatcher::Mapped> MapWatcher::waitForMap(Clock::time_point deadline) {
    while (true) {
        // The queue is emptied before sleeping: xcb may already have read events off the socket,
        // and poll would not wake for those. A past deadline still gets this one pass.
        while (EventPointer event{xcb_poll_for_event(connection_), &std::free}) {
            // The top bit marks events sent by clients: 0x93 and 0x13 both count as MapNotify
            // (19).
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
                continue;
            }
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect == 0) {
                return Mapped{map->window, Clock::now()};
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0) {
            return std::nullopt;
        }
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // The cast rounds down, so one is added: 2.7 ms left waits up to 3, not 2.
        poll(&readable, 1, static_cast<int>(left.count()) + 1);
    }
}

void MapWatcher::requestClose(xcb_window_t window) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // No event mask: the event goes to the client that made the window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

xcb_atom_t MapWatcher::atom(const char* name) {
    // The 0 has the server create a name it lacks, so NONE means the request failed.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply{
        xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace guizzoli::bench
