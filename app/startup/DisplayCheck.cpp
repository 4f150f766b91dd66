/*
 * Picks the platform for Qt by trying real connections before Qt starts. platformsToTry() turns
 * the environment's values into an ordered list, and chooseDisplay() walks it, asking xProblem()
 * or waylandProblem() about each entry until one reports no problem. Every probe closes its own
 * connection again, so nothing stays open for Qt to share. The failures met on the way are
 * gathered into one message, used only if the list runs out.
 */
#include "DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace guizzoli {

std::vector<std::string_view> platformsToTry(std::string_view qpaPlatform,
                                             std::string_view waylandDisplay,
                                             std::string_view sessionType,
                                             std::string_view xDisplay) {
    std::vector<std::string_view> platforms;
    std::string_view list = qpaPlatform;
    while (!list.empty()) {
        const std::string_view entry = list.substr(0, list.find(';'));
        // Drops the entry and its semicolon. The last entry has none, so the length is capped: for
        // "wayland;xcb" it removes 8 of 11 characters, then 3 rather than 4, which ends the loop.
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
        if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty()) {
            platforms.push_back(name);
        }
    }
    // A list with nothing but empty names, such as ";", counts as no list and falls through to the
    // session's own displays.
    if (!platforms.empty()) {
        return platforms;
    }
    if (!waylandDisplay.empty() || sessionType == "wayland") {
        if (!xDisplay.empty()) {
            return {"xcb", "wayland"};
        }
        return {"wayland", "xcb"}; // X11 only to name the missing DISPLAY, should Wayland fail
    }
    return {"xcb"};
}

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    // A string_view must not be built from a null pointer, so an unset variable reads the same as
    // an empty one.
    return value != nullptr ? value : "";
}

std::optional<std::string> xProblem() {
    const std::string display(environment("DISPLAY"));
    if (display.empty()) {
        return std::string("no display to show the window on (DISPLAY is not set)");
    }
    // xcb_connect returns a connection object even when it fails: the error has to be asked for,
    // and the object released in both cases.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened) {
        return std::nullopt;
    }
    return "cannot open the display \"" + display + "\"";
}

// Where the Wayland client library would connect: WAYLAND_DISPLAY, by default wayland-0, in
// the runtime directory unless it is an absolute path.
std::optional<std::string> waylandSocketPath() {
    std::string name(environment("WAYLAND_DISPLAY"));
    if (name.empty()) {
        name = "wayland-0";
    }
    if (name.starts_with('/')) {
        return name;
    }
    const std::string_view runtimeDirectory = environment("XDG_RUNTIME_DIR");
    if (runtimeDirectory.empty()) {
        return std::nullopt;
    }
    return std::string(runtimeDirectory) + '/' + name;
}

bool canConnect(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating null is copied as well, so the path must be shorter than sun_path; a longer
    // one counts as unreachable instead of being cut.
    if (socketPath.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Connecting shows that something listens there; a socket file left behind by a dead
    // compositor would still exist but refuse.
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

std::optional<std::string> waylandProblem() {
    if (!environment("WAYLAND_SOCKET").empty()) {
        return std::nullopt; // the compositor that started us handed over a connection
    }
    const std::optional<std::string> path = waylandSocketPath();
    if (!path) {
        return std::string("no Wayland display to be found (XDG_RUNTIME_DIR is not set)");
    }
    if (canConnect(*path)) {
        return std::nullopt;
    }
    return "cannot reach the Wayland display at \"" + *path + "\"";
}

} // namespace

DisplayChoice chooseDisplay() {
    const std::string_view asked = environment("QT_QPA_PLATFORM");
    std::string problems;
    for (std::string_view platform :
         platformsToTry(asked, environment("WAYLAND_DISPLAY"), environment("XDG_SESSION_TYPE"),
                        environment("DISPLAY"))) {
        std::optional<std::string> problem;
        if (platform == "xcb") {
            problem = xProblem();
        } else if (platform.starts_with("wayland")) {
            problem = waylandProblem();
        } else {
            // This also discards problems gathered so far: with "xcb;offscreen" and no X server,
            // no problem is reported.
            return {}; // Qt judges the other platforms itself
        }
        if (!problem) {
            // A platform is named only if the player asked for none; otherwise Qt works through
            // the player's list, options included.
            return {asked.empty() ? std::string(platform) : std::string(), std::nullopt};
        }
        problems += (problems.empty() ? "" : "; ") + *problem;
    }
    return {{}, problems};
}

} // namespace guizzoli
