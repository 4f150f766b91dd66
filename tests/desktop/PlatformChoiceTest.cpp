#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace guizzoli {
namespace {

using Platforms = std::vector<std::string_view>;

// The platforms checked for a display are the ones Qt would try: a list asked for wins, options
// and empty entries dropped; otherwise a named Wayland display or session comes before X11.
TEST(PlatformChoice, followsQtsOwnChoice) {
    const struct {
        std::string_view qpaPlatform;
        std::string_view waylandDisplay;
        std::string_view sessionType;
        Platforms expected;
    } cases[] = {
        {"", "", "", {"xcb"}},
        {"", "", "x11", {"xcb"}},
        {"", "wayland-1", "", {"wayland", "xcb"}},
        {"", "", "wayland", {"wayland", "xcb"}},
        {"xcb", "wayland-1", "wayland", {"xcb"}},
        {"wayland;xcb", "", "", {"wayland", "xcb"}},
        {"xcb:fontengine=freetype", "", "", {"xcb"}},
        {"offscreen", "", "", {"offscreen"}},
        {"wayland-egl;;xcb:x=1;", "", "", {"wayland-egl", "xcb"}},
        {";", "wayland-0", "", {"wayland", "xcb"}},
        {":options-only", "", "", {"xcb"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platformsToTry(c.qpaPlatform, c.waylandDisplay, c.sessionType), c.expected)
            << "QT_QPA_PLATFORM=" << c.qpaPlatform << " WAYLAND_DISPLAY=" << c.waylandDisplay
            << " XDG_SESSION_TYPE=" << c.sessionType;
    }
}

} // namespace
} // namespace guizzoli
