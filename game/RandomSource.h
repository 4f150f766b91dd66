#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace guizzoli {

/// Milliseconds since midnight, Coordinated Universal Time, from the system clock.
std::int64_t utcMillisecondsSinceMidnight();

/// The program's one random source, reseeded from the time of day at every game start.
class RandomSource {
public:
    using Clock = std::function<std::int64_t()>;

    explicit RandomSource(Clock clock = utcMillisecondsSinceMidnight) : clock_(std::move(clock)) {}

    void randomize() { engine_.seed(static_cast<std::mt19937::result_type>(clock_())); }

    /// Uniform over 0 to n - 1. A play area no larger than a circle leaves no room (n <= 0):
    /// the circle then goes to 0 rather than to an undefined draw.
    int random(int n);

private:
    Clock clock_;
    std::mt19937 engine_;
};

} // namespace guizzoli
