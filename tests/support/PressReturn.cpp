// Gives the Return key to one X window, whichever window has the keyboard:
//
//     guizzoli_press_return window-id
//
// A press and a release sent to that window alone, so that a box that opens meanwhile and takes
// the keyboard cannot take the key instead, and the X server holds no key down. Exits 1 when the
// display cannot be used or the keyboard has no Return key.
#include "XTool.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr xcb_keysym_t returnKey = 0xff0d;

int fail(const char* why) {
    return xtool::fail("guizzoli_press_return", why);
}

// The first key code that gives the key symbol, or 0.
xcb_keycode_t keyCodeOf(xcb_connection_t* connection, xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const xtool::Owned<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr),
        &std::free);
    if (mapping == nullptr) {
        return 0;
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < mapping->keysyms_per_keycode; ++column) {
            if (symbols[code * mapping->keysyms_per_keycode + column] == symbol) {
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return fail("usage: guizzoli_press_return window-id");
    }
    const auto window = xtool::windowId(argv[1]);

    const xtool::Connection connection = xtool::connectToDisplay();
    if (!xtool::usable(connection)) {
        return fail("cannot open the display");
    }
    xcb_connection_t* const c = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_keycode_t code = keyCodeOf(c, returnKey);
    if (code == 0) {
        return fail("the keyboard has no Return key");
    }

    for (const std::uint8_t type : {std::uint8_t{XCB_KEY_PRESS}, std::uint8_t{XCB_KEY_RELEASE}}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = code;
        key.time = XCB_CURRENT_TIME;
        key.root = root;
        key.event = window;
        key.child = XCB_WINDOW_NONE;
        key.same_screen = 1;
        xcb_send_event(c, 0, window,
                       type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                             : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&key));
    }
    // A round trip: once it is answered, the server has delivered both events.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return xcb_connection_has_error(c) != 0 ? fail("the display went away") : 0;
}
