// What the small X tools of the tests share: how they fail, the window they are given and their
// one connection to the display. Header only, so that a tool still builds from its own source
// file alone, as the scripts and the package's test build them where no build tree is at hand.
#pragma once

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace xtool {

/// An X reply, freed as the library asks.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

/// Says why the tool named `tool` fails, on stderr, and gives its exit status, 1.
inline int fail(const char* tool, const char* why) {
    std::fprintf(stderr, "%s: %s\n", tool, why);
    return 1;
}

/// A window id as xdotool and xwininfo print it, in decimal or 0x hexadecimal.
inline xcb_window_t windowId(const char* text) {
    return static_cast<xcb_window_t>(std::stoul(text, nullptr, 0));
}

/// The display DISPLAY names; check it with usable().
inline Connection connectToDisplay() {
    return {xcb_connect(nullptr, nullptr), &xcb_disconnect};
}

inline bool usable(const Connection& connection) {
    return xcb_connection_has_error(connection.get()) == 0;
}

} // namespace xtool
