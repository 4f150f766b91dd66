#include "WindowTest.h"

#include "TickTimer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <ostream>

namespace guizzoli::testing {
namespace {

/// A level and the interval its row gives the window's timer.
struct LevelInterval {
    const char* level;
    int milliseconds;
};

void PrintTo(const LevelInterval& row, std::ostream* out) {
    *out << row.level << ' ' << row.milliseconds << " ms";
}

const LevelInterval levelIntervals[] = {
    {"Facile", 1000}, {"Medio", 1000}, {"Difficile", 1000}, {"Impossibile", 500}};

class TickIntervalTest : public WindowTest {
protected:
    /// The clock that really wakes the window: the timer inside Timer1.
    QTimer& clock() const {
        QTimer* clock = timer()->findChild<QTimer*>();
        EXPECT_NE(clock, nullptr);
        return *clock;
    }
};

class LevelIntervalTest : public TickIntervalTest,
                          public ::testing::WithParamInterface<LevelInterval> {};

// Inizia at a level sets the window's timer running, precise, at the level's interval, in a
// period of its own: the first second of the countdown is a whole interval, its first tick no
// sooner. The end of the game stops it.
TEST_P(LevelIntervalTest, iniziaRunsTheTimerAtTheLevelsInterval) {
    ASSERT_FALSE(clock().isActive()) << "idle at start-up";
    QElapsedTimer sincePress;
    sincePress.start();
    startGame(GetParam().level);
    EXPECT_TRUE(clock().isActive());
    EXPECT_EQ(clock().interval(), GetParam().milliseconds);
    EXPECT_EQ(clock().timerType(), Qt::PreciseTimer);

    ASSERT_TRUE(QTest::qWaitFor([this] { return text("Tempo") == "19"; }, 5'000));
    EXPECT_GE(sincePress.nsecsElapsed(), GetParam().milliseconds * std::int64_t{1'000'000});

    button("Stop")->click();
    EXPECT_FALSE(clock().isActive());
}

INSTANTIATE_TEST_SUITE_P(EachLevel, LevelIntervalTest, ::testing::ValuesIn(levelIntervals),
                         PrintedParamName());

// One level after another in the same window, each game runs at its own level's interval, back
// and forth between the fast level and the others.
TEST_F(TickIntervalTest, eachGameRunsAtItsOwnLevelsInterval) {
    for (const LevelInterval& row : {levelIntervals[3], levelIntervals[0], levelIntervals[3],
                                     levelIntervals[1], levelIntervals[2], levelIntervals[3]}) {
        startGame(row.level);
        EXPECT_EQ(clock().interval(), row.milliseconds) << row.level;
        EXPECT_TRUE(clock().isActive()) << row.level;
        button("Stop")->click();
    }
}

// The timer's own ticks reach the game through the event loop: the countdown moves on its own.
TEST_F(TickIntervalTest, theTimersTicksCountDown) {
    startGame("Impossibile");
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return label("Tempo")->text() == QStringLiteral("19"); }, 5'000));
}

} // namespace
} // namespace guizzoli::testing
