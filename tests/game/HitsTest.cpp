#include "GameFixture.h"

namespace guizzoli::testing {
namespace {

using Hits = GameTest;

struct ScoreCase {
    Level level;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.level) << " scores " << c.score;
}

class ScoreByLevel : public GameTest, public ::testing::WithParamInterface<ScoreCase> {};

// The score is the hits times the level's points, recomputed at every hit.
TEST_P(ScoreByLevel, twentyOneHits) {
    startGame(GetParam().level);
    hit(21);
    EXPECT_EQ(board.text(Counter::Centri), "21");
    EXPECT_EQ(board.text(Counter::Punteggio), std::to_string(GetParam().score));
}

INSTANTIATE_TEST_SUITE_P(Levels, ScoreByLevel,
                         ::testing::Values(ScoreCase{Level::Facile, 210},
                                           ScoreCase{Level::Medio, 420},
                                           ScoreCase{Level::Difficile, 630},
                                           ScoreCase{Level::Impossibile, 840}),
                         PrintedParamName());

// Hits show red up to 19, yellow at exactly 20, lime from 21.
TEST_F(Hits, countColourTellsHowFarFromAWin) {
    startGame(Level::Medio);
    for (int hits = 1; hits <= 22; ++hits) {
        hit();
        ASSERT_EQ(board.fontColor(Counter::Centri), expected::centriColour(hits))
            << hits << " hits";
    }
    EXPECT_EQ(board.text(Counter::Punteggio), "440");
}

struct HitMoveCase {
    Level level;
    std::size_t draws;
};

void PrintTo(const HitMoveCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.level) << " draws " << c.draws;
}

class HitMoves : public GameTest, public ::testing::WithParamInterface<HitMoveCase> {};

// A hit moves the target at once, the decoys too where they are in play, and restarts the count.
TEST_P(HitMoves, targetAndDecoysInPlayJump) {
    startGame(GetParam().level);
    board.tick();
    const std::size_t before = board.draws().size();
    hit();
    EXPECT_EQ(board.draws().size() - before, GetParam().draws);
    EXPECT_EQ(board.circle(Circle::Cerchio).top, board.draws()[before].value);
    EXPECT_EQ(board.circle(Circle::Cerchio).left, board.draws()[before + 1].value);
    EXPECT_EQ(unit().ContaTick, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, HitMoves,
                         ::testing::Values(HitMoveCase{Level::Facile, 2},
                                           HitMoveCase{Level::Medio, 2},
                                           HitMoveCase{Level::Difficile, 6},
                                           HitMoveCase{Level::Impossibile, 6}),
                         PrintedParamName());

struct BoardSnapshot {
    std::string centri, punteggio, tempo;
    int cerchioLeft, cerchioTop;
    friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;
};

BoardSnapshot snapshot(const ScriptedBoard& board) {
    return {board.text(Counter::Centri), board.text(Counter::Punteggio), board.text(Counter::Tempo),
            board.circle(Circle::Cerchio).left, board.circle(Circle::Cerchio).top};
}

class WrongButton : public GameTest, public ::testing::WithParamInterface<MouseButton> {};

// Another button on the target earns a beep and a box; the count restarts only once it is closed.
TEST_P(WrongButton, beepsAndTellsAndCountsNothing) {
    startGame(Level::Medio);
    hit(3);
    board.tick(); // ContaTick 1
    const BoardSnapshot before = snapshot(board);
    int countWhileOpen = -1;
    board.whenNextBoxOpens([&](std::string_view) { countWhileOpen = unit().ContaTick; });

    game.CerchioMouseDown(GetParam());

    EXPECT_EQ(board.notifications(),
              (std::vector<Notification>{heard(Sound::Beep), box(expected::leftButton)}));
    EXPECT_EQ(countWhileOpen, 1);
    EXPECT_EQ(unit().ContaTick, 0);
    EXPECT_EQ(snapshot(board), before);
}

INSTANTIATE_TEST_SUITE_P(Buttons, WrongButton,
                         ::testing::Values(MouseButton::Right, MouseButton::Middle),
                         PrintedParamName());

// Ticks go on behind the wrong-button box: they may move the target and even end the game.
TEST_F(Hits, gameEndsBehindAnOpenWrongButtonBox) {
    startGame(Level::Medio);
    hit(7);
    board.tick(19);
    board.whenNextBoxOpens([&](std::string_view) {
        board.tick(2); // Tempo reaches 0, then the countdown ends the game and judges it
        EXPECT_EQ(board.openBoxes(), 1);
        EXPECT_EQ(unit().ContaTick, 1); // the ending tick is counted like any other
    });
    game.CerchioMouseDown(MouseButton::Right);

    EXPECT_EQ(board.notifications(),
              (std::vector<Notification>{heard(Sound::Beep), box(expected::leftButton),
                                         heard(Sound::Chord), box(expected::faster)}));
    expectIdle();
    EXPECT_EQ(unit().ContaTick, 0);
}

// After the box, a count that ticks left at 1 is still set back to 0.
TEST_F(Hits, wrongButtonClearsTheCountOnlyAfterItsBoxCloses) {
    startGame(Level::Impossibile);
    board.whenNextBoxOpens([&](std::string_view) {
        board.tick();
        EXPECT_EQ(unit().ContaTick, 1);
    });
    game.CerchioMouseDown(MouseButton::Right);
    EXPECT_EQ(board.notifications(),
              (std::vector<Notification>{heard(Sound::Beep), box(expected::leftButton)}));
    EXPECT_EQ(unit().ContaTick, 0);
}

class DecoyPress : public GameTest, public ::testing::WithParamInterface<Level> {};

// A decoy earns a beep and a reproach and changes nothing else, not even the tick count.
TEST_P(DecoyPress, reproachesAndChangesNothing) {
    startGame(GetParam());
    hit(2);
    board.tick();
    const BoardSnapshot before = snapshot(board);
    const std::size_t draws = board.draws().size();

    game.ShapeMouseDown();

    EXPECT_EQ(board.notifications(),
              (std::vector<Notification>{heard(Sound::Beep), box(expected::lighterCircle)}));
    EXPECT_EQ(snapshot(board), before);
    EXPECT_EQ(board.draws().size(), draws);
    EXPECT_EQ(unit().ContaTick, 1);
}

INSTANTIATE_TEST_SUITE_P(LevelsWithDecoys, DecoyPress,
                         ::testing::Values(Level::Difficile, Level::Impossibile),
                         PrintedParamName());

} // namespace
} // namespace guizzoli::testing
