/*
 * Sends pointer input through XTEST on a borrowed connection, which must stay open as long as the
 * object is used. A click carries no position, so moveTo comes first to choose where it lands.
 */
#include "FakePointer.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace bench {

FakePointer::FakePointer(xcb_connection_t* connection, xcb_window_t root)
    : connection_(connection), root_(root) {}

bool FakePointer::usable() const {
    // xcb keeps this reply in its own cache; it must not be freed.
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection_, &xcb_test_id);
    return extension != nullptr && extension->present != 0;
}

void FakePointer::moveTo(int x, int y) const {
    // Detail 0 makes x and y absolute positions on root_ rather than steps.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    // A round trip: the server has handled the motion once it answers.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void FakePointer::click() const {
    constexpr std::uint8_t left = 1;
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, left, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, left, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

} // namespace bench
