#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace guizzoli {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// The platform Qt will try first: the first of a list, without its options.
std::string_view requestedPlatform() {
    std::string_view platform = environment("QT_QPA_PLATFORM");
    return platform.substr(0, platform.find_first_of(";:"));
}

bool canOpenXDisplay(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

} // namespace

std::optional<std::string> displayProblem() {
    const std::string_view platform = requestedPlatform();
    if (!platform.empty() && platform != "xcb") {
        return std::nullopt;
    }
    const std::string display(environment("DISPLAY"));
    if (!display.empty()) {
        if (canOpenXDisplay(display)) {
            return std::nullopt;
        }
        return "cannot open the display \"" + display + "\"";
    }
    // Without a platform asked for, Qt may choose Wayland.
    if (platform.empty() && !environment("WAYLAND_DISPLAY").empty()) {
        return std::nullopt;
    }
    return std::string("no display to show the window on (DISPLAY is not set)");
}

} // namespace guizzoli
