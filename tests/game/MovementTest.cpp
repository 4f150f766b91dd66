#include "GameFixture.h"

namespace guizzoli::testing {
namespace {

using Movement = GameTest;

struct MovementCase {
    Level level;
    bool moves;
};

void PrintTo(const MovementCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.level) << (c.moves ? " moves" : " stays");
}

class MovementByLevel : public GameTest, public ::testing::WithParamInterface<MovementCase> {};

// A target left alone jumps with the decoys, shown or hidden, on every second tick.
TEST_P(MovementByLevel, everySecondTickMovesAllThreeCircles) {
    startGame(GetParam().level);
    for (int tick = 1; tick <= 20; ++tick) {
        const std::size_t before = board.draws().size();
        board.tick();
        const bool expectMove = GetParam().moves && tick % 2 == 0;
        ASSERT_EQ(board.draws().size() - before, expectMove ? 6u : 0u) << "tick " << tick;
        ASSERT_EQ(unit().ContaTick, GetParam().moves ? tick % 2 : 0) << "tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MovementByLevel,
                         ::testing::Values(MovementCase{Level::Facile, false},
                                           MovementCase{Level::Medio, true},
                                           MovementCase{Level::Difficile, true},
                                           MovementCase{Level::Impossibile, true}),
                         PrintedParamName());

// A move draws six numbers in order: target top, left; Shape1 top, left; Shape2 top, left.
TEST_F(Movement, drawsSixNumbersInOrderAgainstTheCurrentArea) {
    board.resizeArea(400, 300);
    startGame(Level::Difficile);
    board.tick(2);
    const auto& draws = board.draws();
    ASSERT_EQ(draws.size(), 8u); // two to start, six to move
    const std::vector<int> ranges{270, 370, 270, 370, 270, 370};
    const Circle order[] = {Circle::Cerchio, Circle::Shape1, Circle::Shape2};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(draws[2 + i].n, ranges[i]) << "draw " << i;
    }
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(board.circle(order[c]).top, draws[2 + 2 * c].value);
        EXPECT_EQ(board.circle(order[c]).left, draws[3 + 2 * c].value);
    }
}

// A larger play area (maximised mid-game) spreads the next draws over it.
TEST_F(Movement, drawsFollowTheAreaSizeAtTheMomentOfTheDraw) {
    startGame(Level::Facile);
    EXPECT_EQ(board.draws().back().n, 320);
    board.resizeArea(1200, 800);
    hit();
    EXPECT_EQ(board.draws()[board.draws().size() - 2].n, 770);
    EXPECT_EQ(board.draws().back().n, 1170);
}

// A play area no larger than a circle puts the circles at 0 instead of an undefined draw.
TEST_F(Movement, noRoomPutsCirclesAtTheOrigin) {
    board.resizeArea(30, 20);
    startGame(Level::Impossibile);
    board.tick(2);
    for (Circle circle : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
        EXPECT_EQ(board.circle(circle).left, 0);
        EXPECT_EQ(board.circle(circle).top, 0);
    }
}

// Medio moves the hidden decoys; a later game with decoys shows them where those moves left them.
TEST_F(Movement, hiddenDecoysMoveAtMedioAndStartTheNextGameThere) {
    startGame(Level::Medio);
    board.tick(2);
    EXPECT_FALSE(board.circle(Circle::Shape1).visible);
    const auto shape1 = board.circle(Circle::Shape1);
    const auto shape2 = board.circle(Circle::Shape2);
    EXPECT_EQ(shape1.top, board.draws()[4].value);
    game.StopClick();

    startGame(Level::Difficile);
    EXPECT_TRUE(board.circle(Circle::Shape1).visible);
    EXPECT_EQ(board.circle(Circle::Shape1).left, shape1.left);
    EXPECT_EQ(board.circle(Circle::Shape1).top, shape1.top);
    EXPECT_EQ(board.circle(Circle::Shape2).left, shape2.left);
    EXPECT_EQ(board.circle(Circle::Shape2).top, shape2.top);
}

// The ending tick is counted too: its odd count carries into the next game's first tick.
TEST_F(Movement, tickCountCarriesIntoTheNextGame) {
    startGame(Level::Medio);
    runOut(); // 21 ticks: ten moves, one tick left over
    EXPECT_EQ(unit().ContaTick, 1);
    startGame(Level::Medio);
    EXPECT_EQ(unit().ContaTick, 1);
    const std::size_t before = board.draws().size();
    board.tick();
    EXPECT_EQ(board.draws().size(), before + 6);
    EXPECT_EQ(unit().ContaTick, 0);
}

// The ending tick moves the hidden circles once the verdict is closed, when its count reaches 2.
TEST_F(Movement, endingTickMovesHiddenCirclesAfterTheVerdict) {
    startGame(Level::Medio);
    board.tick(20);
    hit(); // count back to 0, so the ending tick counts 1 and another tick would be needed
    board.tick();
    EXPECT_EQ(unit().ContaTick, 1);

    startGame(Level::Medio);
    board.tick(19);
    hit();
    board.tick(); // Tempo 0, count 1
    std::size_t drawsWhileBoxOpen = 0;
    board.whenNextBoxOpens([&](std::string_view) { drawsWhileBoxOpen = board.draws().size(); });
    board.tick(); // ends the game with the count reaching 2
    EXPECT_EQ(board.draws().size(), drawsWhileBoxOpen + 6);
    EXPECT_EQ(unit().ContaTick, 0);
}

// At Facile nothing moves by itself, yet a hit still clears a count left by an earlier game.
TEST_F(Movement, facileHitClearsACountLeftOver) {
    startGame(Level::Medio);
    runOut();
    ASSERT_EQ(unit().ContaTick, 1);
    startGame(Level::Facile);
    board.tick(3);
    EXPECT_EQ(unit().ContaTick, 1);
    hit();
    EXPECT_EQ(unit().ContaTick, 0);
}

} // namespace
} // namespace guizzoli::testing
