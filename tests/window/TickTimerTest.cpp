#include "TickTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace guizzoli::testing {
namespace {

// Long periods, so that whether a period was restarted shows plainly in the time it has left.
constexpr int period = 10'000;
constexpr int partlyRun = period - 100;

class TickTimerTest : public ::testing::Test {
protected:
    TickTimer timer{period, true, nullptr};

    /// Lets the running period run for a while.
    void letThePeriodRun() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return timer.remainingTime() < partlyRun; }));
    }
};

// The countdown's ticks are precise ones, not the coarse kind Qt shifts by up to 5 %.
TEST_F(TickTimerTest, ticksArePrecise) {
    const auto* clock = timer.findChild<QTimer*>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->timerType(), Qt::PreciseTimer);
}

// Enabling an enabled timer, or giving it the interval it has, lets its period run on.
TEST_F(TickTimerTest, enablingAgainOrTheSameIntervalLetsThePeriodRunOn) {
    letThePeriodRun();
    timer.setEnabled(true);
    EXPECT_LT(timer.remainingTime(), partlyRun);
    timer.setInterval(period);
    EXPECT_LT(timer.remainingTime(), partlyRun);
    EXPECT_TRUE(timer.isEnabled());
}

// A new interval restarts a running period with the new length.
TEST_F(TickTimerTest, aNewIntervalRestartsARunningPeriod) {
    letThePeriodRun();
    timer.setInterval(2 * period);
    EXPECT_GT(timer.remainingTime(), period);
    EXPECT_EQ(timer.interval(), 2 * period);
}

// A disabled timer only stores a new interval; enabling it starts a fresh period of that length.
TEST_F(TickTimerTest, aDisabledTimerStoresTheIntervalAndStartsAFreshPeriodWhenEnabled) {
    timer.setEnabled(false);
    EXPECT_EQ(timer.remainingTime(), -1);
    timer.setInterval(2 * period);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.remainingTime(), -1);

    timer.setEnabled(true);
    EXPECT_GT(timer.remainingTime(), period);
}

// An enabled timer delivers ticks through the event loop; once disabled, from one of its own
// ticks as the game's end does, it delivers none: not in the fifty periods that follow.
TEST_F(TickTimerTest, anEnabledTimerTicksAndADisabledOneStops) {
    QSignalSpy ticks(&timer, &TickTimer::tick);
    QObject::connect(&timer, &TickTimer::tick, &timer, [this] { timer.setEnabled(false); });
    timer.setInterval(1);
    ASSERT_TRUE(ticks.wait(5'000));
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.remainingTime(), -1);

    QTimer fiftyPeriods;
    fiftyPeriods.setTimerType(Qt::PreciseTimer);
    fiftyPeriods.setSingleShot(true);
    QSignalSpy over(&fiftyPeriods, &QTimer::timeout);
    fiftyPeriods.start(50 * timer.interval());
    ASSERT_TRUE(over.wait(5'000));
    EXPECT_EQ(ticks.count(), 1);
}

} // namespace
} // namespace guizzoli::testing
