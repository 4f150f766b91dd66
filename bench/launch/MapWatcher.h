#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>

namespace guizzoli::bench {

/// Sees top-level windows appear on the X display named by DISPLAY, the moment the server maps
/// them: it listens to the root window's substructure, so no polling stands between the map and
/// its notice. Without a window manager every top-level window is a child of the root.
class MapWatcher {
public:
    using Clock = std::chrono::steady_clock;

    struct Mapped {
        xcb_window_t window;
        Clock::time_point when;
    };

    MapWatcher();
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    /// The next top-level window to be mapped (menus and other override-redirect windows aside),
    /// or nothing if none is by `deadline`.
    std::optional<Mapped> waitForMap(Clock::time_point deadline);

    /// Asks the window's program to close it, as a window manager's close button does
    /// (WM_DELETE_WINDOW).
    void requestClose(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

} // namespace guizzoli::bench
