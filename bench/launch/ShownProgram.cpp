/*
 * Launches a program and takes the next map the watcher reports as its window, so nothing else may
 * map one meanwhile.
 */
#include "ShownProgram.h"

#include <stdexcept>

namespace guizzoli::bench {

ShownProgram::ShownProgram(MapWatcher& watcher, const std::vector<std::string>& command,
                           std::chrono::milliseconds mapTimeout)
    : watcher_(watcher), started_(MapWatcher::Clock::now()), process_(command) {
    // The limit counts from started_, set before process_ is launched, so launching uses up part
    // of it.
    const auto mapped = watcher_.waitForMap(started_ + mapTimeout);
    if (!mapped) {
        throw std::runtime_error(command.front() + " mapped no window in time");
    }
    window_ = mapped->window;
    mapped_ = mapped->when;
}

std::optional<int> ShownProgram::close(std::chrono::milliseconds timeout) {
    watcher_.requestClose(window_);
    return process_.waitForExit(timeout);
}

} // namespace guizzoli::bench
