#pragma once

#include <chrono>
#include <vector>

namespace guizzoli::bench {

/// When a run of ticks started and when each tick came, by a steady clock.
struct TickRecord {
    using Clock = std::chrono::steady_clock;

    Clock::time_point started;
    std::vector<Clock::time_point> ticks;

    /// Each period's length in milliseconds, the first one from the start.
    std::vector<double> periodsMs() const {
        std::vector<double> periods;
        Clock::time_point previous = started;
        for (const Clock::time_point tick : ticks) {
            periods.push_back(std::chrono::duration<double, std::milli>(tick - previous).count());
            previous = tick;
        }
        return periods;
    }
};

} // namespace guizzoli::bench
