#pragma once

#include <sys/types.h>

#include <chrono>

namespace guizzoli::bench {

/// What a running program has cost so far, summed over all its threads, from /proc.
struct ProcessUsage {
    /// Voluntary and involuntary context switches: each is a wake-up or a preemption.
    long long contextSwitches = 0;
    std::chrono::milliseconds cpuTime{0}; ///< user and system, at the kernel's tick resolution

    static ProcessUsage of(pid_t pid);

    friend bool operator==(const ProcessUsage&, const ProcessUsage&) = default;
    ProcessUsage operator-(const ProcessUsage& earlier) const;
};

/// The program's peak resident memory so far (VmHWM), in KiB.
long long peakResidentKiB(pid_t pid);

/// Waits until the program neither runs nor wakes for `quietFor`, within `timeout`; false if it
/// never settles.
bool waitUntilQuiet(pid_t pid, std::chrono::milliseconds quietFor,
                    std::chrono::milliseconds timeout);

} // namespace guizzoli::bench
