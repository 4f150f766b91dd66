#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace guizzoli {
namespace {

using Platforms = std::vector<std::string_view>;

// A list asked for in QT_QPA_PLATFORM wins, options and empty entries dropped. Otherwise a
// Wayland session, named by its display or its session type, is served through its X server
// where DISPLAY names one, Wayland only after it; without DISPLAY it is Wayland's. X11 alone
// where nothing names Wayland.
TEST(PlatformChoice, aWaylandSessionIsServedThroughItsXServerWhereItHasOne) {
    const struct {
        std::string_view qpaPlatform;
        std::string_view waylandDisplay;
        std::string_view sessionType;
        std::string_view xDisplay;
        Platforms expected;
    } cases[] = {
        {"", "", "", "", {"xcb"}},
        {"", "", "x11", ":0", {"xcb"}},
        {"", "wayland-0", "wayland", ":0", {"xcb", "wayland"}},
        {"", "wayland-1", "", ":1", {"xcb", "wayland"}},
        {"", "", "wayland", ":0", {"xcb", "wayland"}},
        {"", "wayland-1", "", "", {"wayland", "xcb"}},
        {"", "", "wayland", "", {"wayland", "xcb"}},
        {"wayland", "wayland-0", "wayland", ":0", {"wayland"}},
        {"xcb", "wayland-1", "wayland", "", {"xcb"}},
        {"wayland;xcb", "", "", ":0", {"wayland", "xcb"}},
        {"xcb:fontengine=freetype", "", "", "", {"xcb"}},
        {"offscreen", "wayland-0", "wayland", ":0", {"offscreen"}},
        {"wayland-egl;;xcb:x=1;", "", "", "", {"wayland-egl", "xcb"}},
        {";", "wayland-0", "", ":0", {"xcb", "wayland"}},
        {":options-only", "", "", "", {"xcb"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platformsToTry(c.qpaPlatform, c.waylandDisplay, c.sessionType, c.xDisplay),
                  c.expected)
            << "QT_QPA_PLATFORM=" << c.qpaPlatform << " WAYLAND_DISPLAY=" << c.waylandDisplay
            << " XDG_SESSION_TYPE=" << c.sessionType << " DISPLAY=" << c.xDisplay;
    }
}

} // namespace
} // namespace guizzoli
