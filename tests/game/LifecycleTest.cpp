#include "GameFixture.h"

namespace guizzoli::testing {
namespace {

using Lifecycle = GameTest;

// The program starts idle, at Medio, with no records, no attempt and nothing said.
TEST_F(Lifecycle, startUpIsIdleAndSilent) {
    expectIdle();
    EXPECT_TRUE(board.checked(Level::Medio));
    EXPECT_EQ(board.text(Counter::Tentativi), "0");
    EXPECT_EQ(unit().RecordCentri, 0);
    EXPECT_EQ(unit().RecordPunteggio, 0);
    EXPECT_TRUE(board.notifications().empty());
    EXPECT_EQ(board.circle(Circle::Shape1).left, 200);
    EXPECT_EQ(board.circle(Circle::Shape2).top, 230);
}

struct LevelStart {
    Level level;
    bool decoysShown;
    bool movement;
    int intervalMs;
};

void PrintTo(const LevelStart& start, std::ostream* out) {
    *out << ::testing::PrintToString(start.level) << (start.decoysShown ? " decoys" : "")
         << (start.movement ? " movement" : "") << ' ' << start.intervalMs << " ms";
}

class StartingAGame : public GameTest, public ::testing::WithParamInterface<LevelStart> {};

// Starting applies the selected level and resets the displays for a fresh attempt.
TEST_P(StartingAGame, appliesTheLevelAndResetsTheDisplays) {
    const LevelStart expected = GetParam();
    // A finished game leaves displays that the new one must reset.
    playAndStop(Level::Facile, 4);
    board.forgetNotifications();
    const int reseedsBefore = board.reseeds();

    startGame(expected.level);

    expectPlaying();
    EXPECT_EQ(unit().CerchiAttivi, expected.decoysShown);
    EXPECT_EQ(unit().MovimentoAttivo, expected.movement);
    EXPECT_EQ(board.timerInterval(), expected.intervalMs);
    EXPECT_EQ(board.circle(Circle::Shape1).visible, expected.decoysShown);
    EXPECT_EQ(board.circle(Circle::Shape2).visible, expected.decoysShown);
    EXPECT_EQ(board.text(Counter::Tempo), "20");
    EXPECT_EQ(board.fontColor(Counter::Tempo), expected::lime);
    EXPECT_EQ(board.text(Counter::Centri), "0");
    EXPECT_EQ(board.fontColor(Counter::Centri), expected::red);
    EXPECT_EQ(board.text(Counter::Punteggio), "0");
    EXPECT_EQ(board.text(Counter::Tentativi), "2");
    EXPECT_EQ(board.reseeds(), reseedsBefore + 1);
    EXPECT_TRUE(board.notifications().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StartingAGame,
                         ::testing::Values(LevelStart{Level::Facile, false, false, 1000},
                                           LevelStart{Level::Medio, false, true, 1000},
                                           LevelStart{Level::Difficile, true, true, 1000},
                                           LevelStart{Level::Impossibile, true, true, 500}),
                         PrintedParamName());

// A game starts by placing only the target: the decoys start where they last stood.
TEST_F(Lifecycle, startingMovesOnlyTheTarget) {
    startGame(Level::Difficile);
    ASSERT_EQ(board.draws().size(), 2u);
    EXPECT_EQ(board.circle(Circle::Cerchio).top, board.draws()[0].value);
    EXPECT_EQ(board.circle(Circle::Cerchio).left, board.draws()[1].value);
    EXPECT_EQ(board.circle(Circle::Shape1).left, 200);
    EXPECT_EQ(board.circle(Circle::Shape1).top, 80);
    EXPECT_EQ(board.circle(Circle::Shape2).left, 135);
    EXPECT_EQ(board.circle(Circle::Shape2).top, 230);
}

enum class Ending { StopButton, Countdown, MenuStop };

void PrintTo(Ending ending, std::ostream* out) {
    constexpr const char* names[] = {"StopButton", "Countdown", "MenuStop"};
    *out << names[static_cast<int>(ending)];
}

class EndingAGame : public GameTest, public ::testing::WithParamInterface<Ending> {
protected:
    void end() {
        switch (GetParam()) {
        case Ending::StopButton:
            game.StopClick();
            break;
        case Ending::Countdown:
            runOut();
            break;
        case Ending::MenuStop:
            game.FormCreate();
            break;
        }
    }
};

// Whatever ends a game, the verdict's boxes still see the game on the board, and idle follows.
TEST_P(EndingAGame, showsTheVerdictOverTheGameThenGoesIdle) {
    startGame(Level::Difficile);
    hit(3);
    int boxesSeen = 0;
    board.whenNextBoxOpens([&](std::string_view) {
        ++boxesSeen;
        for (Circle circle : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
            EXPECT_FALSE(board.circle(circle).visible);
        }
        EXPECT_FALSE(board.timerEnabled());
        EXPECT_FALSE(board.enabled(Button::Inizia));
        EXPECT_TRUE(board.enabled(Button::Stop));
        EXPECT_FALSE(board.enabled(Level::Facile));
        EXPECT_EQ(board.areaCaption(), "");
        EXPECT_NE(board.fontColor(Counter::Tempo), expected::blue);
    });

    end();

    EXPECT_EQ(boxesSeen, 1);
    expectIdle();
    // The last game's results stay on show until the next one starts.
    EXPECT_EQ(board.text(Counter::Centri), "3");
    EXPECT_EQ(board.fontColor(Counter::Centri), expected::red);
    EXPECT_EQ(board.text(Counter::Punteggio), "90");
}

INSTANTIATE_TEST_SUITE_P(EveryWay, EndingAGame,
                         ::testing::Values(Ending::StopButton, Ending::Countdown, Ending::MenuStop),
                         PrintedParamName());

// A stopped game keeps the ticks it had left, shown in blue.
TEST_F(Lifecycle, stoppedGameKeepsItsTicksLeftInBlue) {
    startGame(Level::Medio);
    board.tick(5);
    hit(3);
    game.StopClick();
    EXPECT_EQ(board.text(Counter::Tempo), "15");
    EXPECT_EQ(board.fontColor(Counter::Tempo), expected::blue);
    EXPECT_EQ(board.notifications(),
              (std::vector<Notification>{heard(Sound::Beep), box(expected::coffee)}));
}

// Restarting from the menu mid-game: a new attempt, no verdict, the running period goes on.
TEST_F(Lifecycle, restartDuringAGameKeepsTheTimerPeriodAndTickCount) {
    startGame(Level::Medio);
    board.tick(3);
    hit(2);
    board.tick(1);
    board.advance(400);
    ASSERT_EQ(unit().ContaTick, 1);
    const std::int64_t nextTick = board.nextTickAt();

    game.IniziaClick();

    EXPECT_TRUE(board.notifications().empty());
    expectPlaying();
    EXPECT_EQ(board.text(Counter::Tempo), "20");
    EXPECT_EQ(board.text(Counter::Centri), "0");
    EXPECT_EQ(board.text(Counter::Punteggio), "0");
    EXPECT_EQ(board.text(Counter::Tentativi), "2");
    EXPECT_EQ(unit().ContaTick, 1);
    EXPECT_EQ(board.nextTickAt(), nextTick);
    // The fresh game's first tick comes when the running period ends, and it moves the target.
    const std::size_t drawsBefore = board.draws().size();
    board.advance(600);
    EXPECT_EQ(board.text(Counter::Tempo), "19");
    EXPECT_EQ(board.draws().size(), drawsBefore + 6);
}

// A game from idle gets its first tick one whole interval after the start.
TEST_F(Lifecycle, firstTickComesOneIntervalAfterTheStart) {
    board.advance(700); // idle time must not shorten the first period
    startGame(Level::Impossibile);
    board.advance(499);
    EXPECT_EQ(board.text(Counter::Tempo), "20");
    board.advance(1);
    EXPECT_EQ(board.text(Counter::Tempo), "19");
}

// The menu's stop item resets the records even when no game runs, and says nothing before any game.
TEST_F(Lifecycle, menuStopBeforeAnyGameDoesNothingVisible) {
    game.FormCreate();
    expectIdle();
    EXPECT_TRUE(board.notifications().empty());
    EXPECT_EQ(board.text(Counter::Tentativi), "0");
}

} // namespace
} // namespace guizzoli::testing
