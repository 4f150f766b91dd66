#include "GameFixture.h"

#include <algorithm>

namespace guizzoli::testing {
namespace {

using Countdown = GameTest;

// Ticks 1 to 20 count 19 down to 0 through the colour bands; the 21st ends the game once.
TEST_F(Countdown, lastsTwentyOneTicksThroughTheColourBands) {
    startGame(Level::Facile);
    for (int tick = 1; tick <= 20; ++tick) {
        board.tick();
        const int tempo = 20 - tick;
        ASSERT_EQ(board.text(Counter::Tempo), std::to_string(tempo)) << "tick " << tick;
        ASSERT_EQ(board.fontColor(Counter::Tempo), expected::tempoColour(tempo)) << "tick " << tick;
        ASSERT_TRUE(board.timerEnabled());
    }
    EXPECT_TRUE(board.notifications().empty());

    board.tick();

    EXPECT_EQ(board.notifications(),
              (std::vector<Notification>{heard(Sound::Beep), box(expected::coffee)}));
    EXPECT_EQ(board.text(Counter::Tempo), "0");
    expectIdle();
    board.advance(60'000); // no tick may follow the end
    EXPECT_EQ(board.notifications().size(), 2u);
}

// Each band's colour holds from its first value down to its last, at Medio too.
TEST_F(Countdown, bandEdges) {
    startGame(Level::Medio);
    for (const expected::ColourBand& band : expected::tempoBands) {
        for (const int tempo : {std::min(band.highest, 19), band.lowest}) {
            board.tick(value(Counter::Tempo) - tempo);
            EXPECT_EQ(board.fontColor(Counter::Tempo), band.colour) << "Tempo " << tempo;
        }
    }
}

struct GameLength {
    Level level;
    std::int64_t milliseconds;
};

void PrintTo(const GameLength& length, std::ostream* out) {
    *out << ::testing::PrintToString(length.level) << " lasts " << length.milliseconds << " ms";
}

class CountdownLength : public GameTest, public ::testing::WithParamInterface<GameLength> {};

// Tempo counts ticks, not seconds: Impossibile's game lasts half as long.
TEST_P(CountdownLength, aGameFromIdleLastsTwentyOneIntervals) {
    startGame(GetParam().level);
    const std::int64_t start = board.now();
    std::int64_t verdictAt = -1;
    board.whenNextBoxOpens([&](std::string_view) { verdictAt = board.now(); });
    board.advance(GetParam().milliseconds - 1);
    EXPECT_TRUE(board.timerEnabled());
    EXPECT_EQ(verdictAt, -1) << "no verdict before the end";
    board.advance(1);
    EXPECT_FALSE(board.timerEnabled());
    EXPECT_EQ(verdictAt - start, GetParam().milliseconds) << "the verdict comes with the end";
}

INSTANTIATE_TEST_SUITE_P(Levels, CountdownLength,
                         ::testing::Values(GameLength{Level::Facile, 21'000},
                                           GameLength{Level::Difficile, 21'000},
                                           GameLength{Level::Impossibile, 10'500}),
                         PrintedParamName());

// Nothing ticks while idle.
TEST_F(Countdown, idleBoardNeverTicks) {
    board.advance(100'000);
    EXPECT_EQ(board.text(Counter::Tempo), "0");
    EXPECT_TRUE(board.draws().empty());
    EXPECT_TRUE(board.notifications().empty());
}

} // namespace
} // namespace guizzoli::testing
