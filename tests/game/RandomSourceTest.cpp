#include "RandomSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace guizzoli {
namespace {

struct Uniformity {
    int n;
    /// Pearson's statistic that a uniform source exceeds once in a thousand seeds, for n - 1
    /// degrees of freedom: a fair source passes, a skewed one (a range cut short or doubled up,
    /// the modulo of a small generator, a bias toward the middle) lands far above it.
    double criticalChiSquare;
};

// Draws fall uniformly over 0 to n - 1 and never outside: Pearson's chi-square test over many
// draws from one fixed seed, for a small range and the play area's 320 places.
TEST(RandomSource, drawsAreUniformOverZeroToNMinusOne) {
    const Uniformity cases[] = {{7, 22.458}, {320, 402.78}};
    for (const Uniformity& c : cases) {
        RandomSource source([] { return 12345; });
        source.randomize();
        const int perValue = 200;
        std::vector<int> counts(static_cast<std::size_t>(c.n), 0);
        for (int i = 0; i < c.n * perValue; ++i) {
            const int value = source.random(c.n);
            ASSERT_GE(value, 0) << "n = " << c.n;
            ASSERT_LT(value, c.n) << "n = " << c.n;
            ++counts[static_cast<std::size_t>(value)];
        }
        double chiSquare = 0;
        for (const int count : counts) {
            chiSquare += double(count - perValue) * (count - perValue) / perValue;
        }
        EXPECT_LT(chiSquare, c.criticalChiSquare) << "n = " << c.n;
    }
}

// A play area no larger than a circle leaves no room: the circle goes to 0, never undefined.
TEST(RandomSource, noRoomDrawsZero) {
    RandomSource source([] { return 1; });
    source.randomize();
    for (int n : {1, 0, -1, -320}) {
        EXPECT_EQ(source.random(n), 0) << "n = " << n;
    }
}

// The same time of day replays the same draws; another time of day gives others.
TEST(RandomSource, reseedingFromTheClockReplaysItsSequence) {
    std::int64_t clock = 1000;
    RandomSource source([&] { return clock; });
    auto drawSix = [&] {
        source.randomize();
        std::vector<int> draws;
        for (int i = 0; i < 6; ++i) {
            draws.push_back(source.random(320));
        }
        return draws;
    };
    const auto first = drawSix();
    EXPECT_EQ(drawSix(), first);
    clock = 1001;
    EXPECT_NE(drawSix(), first);
}

/// Sets the local time zone for as long as it lives, then puts back the one there was.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* current = std::getenv("TZ")) {
            saved_ = current;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

/// The time of day in UTC from the system's own clock, in milliseconds.
std::int64_t utcTimeOfDay() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    constexpr std::int64_t day = 24 * 60 * 60;
    return (now.tv_sec % day) * 1000 + now.tv_nsec / 1'000'000;
}

// The clock is the time of day in UTC, not the local one: read in a zone five and a half hours
// away from UTC, it still falls between two readings of the system's UTC time.
TEST(RandomSource, systemClockGivesUtcMillisecondsSinceMidnight) {
    const ScopedTimeZone india("IST-5:30");
    std::int64_t before = 0;
    std::int64_t ms = 0;
    std::int64_t after = 0;
    do { // a reading across midnight is taken again
        before = utcTimeOfDay();
        ms = utcMillisecondsSinceMidnight();
        after = utcTimeOfDay();
    } while (after < before);
    EXPECT_GE(ms, before);
    EXPECT_LE(ms, after);
}

} // namespace
} // namespace guizzoli
