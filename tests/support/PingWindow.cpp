// Asks the program that owns an X window to answer from its event loop, the way a window manager
// asks whether a program still responds (the _NET_WM_PING protocol), and waits for the answer.
//
//     guizzoli_ping_window window-id
//
// Exits 0 once the answer comes, 1 when the display cannot be used or no answer comes within
// thirty seconds. A program answers only between the events it handles, never in the middle of
// one: whatever a handler shows before it returns to an event loop, a message box that follows
// one just closed included, has been asked of the X server before the answer.
#include "XTool.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

int fail(const char* why) {
    return xtool::fail("guizzoli_ping_window", why);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xtool::Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return fail("usage: guizzoli_ping_window window-id");
    }
    const auto window = xtool::windowId(argv[1]);

    const xtool::Connection connection = xtool::connectToDisplay();
    if (!xtool::usable(connection)) {
        return fail("cannot open the display");
    }
    xcb_connection_t* const c = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");

    // The answer is sent to the root window for those who listen to its structure.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootEvents);

    // The timestamp field carries this request's own mark, so that no other ping's answer is
    // taken for it.
    const auto mark = static_cast<std::uint32_t>(getpid());
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = protocols;
    request.data.data32[0] = ping;
    request.data.data32[1] = mark;
    request.data.data32[2] = window;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request));
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pollfd display{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (const xtool::Owned<xcb_generic_event_t> event{xcb_poll_for_event(c), &std::free}) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
                continue;
            }
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (message->type == protocols && message->data.data32[0] == ping &&
                message->data.data32[1] == mark) {
                return 0;
            }
        }
        if (xcb_connection_has_error(c) != 0) {
            return fail("the display went away");
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return fail("no answer within thirty seconds");
        }
        poll(&display, 1, static_cast<int>(left.count()));
    }
}
