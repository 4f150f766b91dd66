#include "RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace guizzoli {
namespace {

// Every value of the range comes up, and nothing outside it.
TEST(RandomSource, drawsCoverExactlyZeroToNMinusOne) {
    RandomSource source([] { return 12345; });
    source.randomize();
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(source.random(7));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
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

// The clock is the time of day in UTC: always within one day's milliseconds.
TEST(RandomSource, systemClockGivesMillisecondsSinceMidnight) {
    const std::int64_t ms = utcMillisecondsSinceMidnight();
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 24 * 60 * 60 * 1000);
}

} // namespace
} // namespace guizzoli
