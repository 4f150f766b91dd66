/*
 * Draws uniform integers from the engine and supplies the time of day that seeds it.
 */
#include "RandomSource.h"

#include <chrono>

namespace guizzoli {

std::int64_t utcMillisecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    // Flooring to the day leaves 0 to 86,399,999.
    return (now - floor<days>(now)).count();
}

int RandomSource::random(int n) {
    if (n <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace guizzoli
