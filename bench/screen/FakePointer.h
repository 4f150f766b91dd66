// The X server's own pointer, moved and pressed through the XTEST extension: the server takes
// the input as it takes a device's, and hands it to the window under the pointer.
#pragma once

#include <xcb/xcb.h>

namespace bench {

class FakePointer {
public:
    FakePointer(xcb_connection_t* connection, xcb_window_t root);

    /// Whether the server offers XTEST.
    bool usable() const;

    /// Moves the pointer to x, y of the screen and waits until the server has taken it.
    void moveTo(int x, int y) const;

    /// Presses and releases the left button where the pointer is; returns once both are sent.
    void click() const;

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

} // namespace bench
