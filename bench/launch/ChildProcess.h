#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace guizzoli::bench {

/// A program started by the benchmark and ended by it, by its process id: asked to quit with
/// SIGTERM, then killed, if it is still running when the object goes.
class ChildProcess {
public:
    /// Starts `command` (a program and its arguments, the program looked up in PATH).
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    /// The exit status once the program has ended, or nothing if it still runs at the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int exitNotice_ = -1; ///< readable once the program has ended
    std::optional<int> exitStatus_;
};

/// Runs `command` to its end, within `timeout`; true if it exited with status 0.
bool runToEnd(const std::vector<std::string>& command, std::chrono::milliseconds timeout);

} // namespace guizzoli::bench
