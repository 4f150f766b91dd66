/*
 * Reads a process's cost from /proc and uses it to tell when the process has settled.
 * ProcessUsage::of adds up the context switches and processor time of the threads listed at that
 * moment; waitUntilQuiet keeps taking such readings and treats a changed total as activity.
 */
#include "ProcessUsage.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace guizzoli::bench {

namespace {

std::filesystem::path procOf(pid_t pid) {
    return std::filesystem::path("/proc") / std::to_string(pid);
}

/// The number after `key` in a /proc status file, or 0.
long long statusField(const std::filesystem::path& status, const std::string& key) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(key)) {
            // stoll skips the padding and stops at the unit: "VmHWM:   5120 kB" gives 5120.
            return std::stoll(line.substr(key.size()));
        }
    }
    return 0;
}

/// utime + stime of a thread, in clock ticks: fields 14 and 15 of its stat line, counted after
/// the command name, which is in parentheses and may hold spaces.
long long cpuTicks(const std::filesystem::path& stat) {
    std::ifstream in(stat);
    std::string line;
    std::getline(in, line);
    // The last parenthesis ends the name even if the name holds one itself; two characters on is
    // field 3, the state.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) {
        fields >> skipped;
    }
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    return user + system;
}

} // namespace

ProcessUsage ProcessUsage::of(pid_t pid) {
    ProcessUsage usage;
    long long ticks = 0;
    std::error_code ended; // a thread may end while it is read
    // If the task directory cannot be opened, the loop does not run and both figures stay zero.
    for (const auto& task : std::filesystem::directory_iterator(procOf(pid) / "task", ended)) {
        usage.contextSwitches += statusField(task.path() / "status", "voluntary_ctxt_switches:") +
                                 statusField(task.path() / "status", "nonvoluntary_ctxt_switches:");
        ticks += cpuTicks(task.path() / "stat");
    }
    // Multiplying first keeps the fraction: at 100 ticks a second, 3 ticks give 3000 / 100 = 30
    // ms.
    usage.cpuTime = std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
    return usage;
}

ProcessUsage ProcessUsage::operator-(const ProcessUsage& earlier) const {
    return {contextSwitches - earlier.contextSwitches, cpuTime - earlier.cpuTime};
}

long long peakResidentKiB(pid_t pid) {
    return statusField(procOf(pid) / "status", "VmHWM:");
}

bool waitUntilQuiet(pid_t pid, std::chrono::milliseconds quietFor,
                    std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    constexpr auto sampling = std::chrono::milliseconds(20);
    const auto deadline = Clock::now() + timeout;
    ProcessUsage last = ProcessUsage::of(pid);
    auto quietSince = Clock::now();
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(sampling);
        const ProcessUsage now = ProcessUsage::of(pid);
        // A change restarts the quiet period: with quietFor at 100 ms and the last change seen at
        // 40 ms, the answer comes at about 140 ms.
        if (now != last) {
            last = now;
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince >= quietFor) {
            return true;
        }
    }
    return false;
}

} // namespace guizzoli::bench
