#pragma once

#include "ChildProcess.h"
#include "MapWatcher.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace guizzoli::bench {

/// A program started and followed until its first top-level window is mapped; the clock runs
/// from just before it is started to the server's map.
class ShownProgram {
public:
    /// Throws if no window is mapped within `mapTimeout`.
    ShownProgram(MapWatcher& watcher, const std::vector<std::string>& command,
                 std::chrono::milliseconds mapTimeout);

    pid_t pid() const { return process_.pid(); }
    xcb_window_t window() const { return window_; }
    std::chrono::duration<double, std::milli> timeToMap() const { return mapped_ - started_; }

    /// Closes the window as a window manager's close button would and waits for the program to
    /// end: its exit status, or nothing if it is still running at the timeout.
    std::optional<int> close(std::chrono::milliseconds timeout);

private:
    MapWatcher& watcher_;
    MapWatcher::Clock::time_point started_;
    ChildProcess process_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    MapWatcher::Clock::time_point mapped_;
};

} // namespace guizzoli::bench
