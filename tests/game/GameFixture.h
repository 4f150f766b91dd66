#pragma once

#include "Game.h"
#include "GamePrinters.h"
#include "PlayerColours.h"
#include "PlayerTexts.h"
#include "ScriptedBoard.h"

#include <gtest/gtest.h>

#include <string>

namespace guizzoli::testing {

/// The four levels the player chooses among.
inline constexpr Level allLevels[] = {Level::Facile, Level::Medio, Level::Difficile,
                                      Level::Impossibile};

/// A program just started: the board loaded and FormCreate run on it.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        board.connect(game);
        game.FormCreate();
    }

    int value(Counter counter) const { return std::stoi(board.text(counter)); }
    const UnitVariables& unit() const { return game.variables(); }

    void startGame(Level level) {
        board.select(level);
        game.IniziaClick();
    }
    void hit(int times = 1) {
        for (int i = 0; i < times; ++i) {
            game.CerchioMouseDown(MouseButton::Left);
        }
    }
    /// Ticks until the countdown has ended the game; returns how many ticks that took.
    int runOut() {
        int ticks = 0;
        while (board.timerEnabled()) {
            board.tick();
            ++ticks;
        }
        return ticks;
    }
    /// A whole game at `level` with `hits` hits, ended by the stop button.
    void playAndStop(Level level, int hits) {
        startGame(level);
        hit(hits);
        game.StopClick();
    }

    void expectIdle() const {
        for (Circle circle : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
            EXPECT_FALSE(board.circle(circle).visible);
        }
        EXPECT_FALSE(board.timerEnabled());
        EXPECT_TRUE(board.enabled(Button::Inizia));
        EXPECT_FALSE(board.enabled(Button::Stop));
        for (const Level level : allLevels) {
            EXPECT_TRUE(board.enabled(level)) << ::testing::PrintToString(level);
        }
        EXPECT_EQ(board.areaCaption(), expected::invitation);
        EXPECT_EQ(board.fontColor(Counter::Tempo), expected::blue);
    }

    /// Everything the playing state holds, except the decoys, which depend on the level.
    void expectPlaying() const {
        EXPECT_TRUE(board.circle(Circle::Cerchio).visible);
        EXPECT_TRUE(board.timerEnabled());
        EXPECT_FALSE(board.enabled(Button::Inizia));
        EXPECT_TRUE(board.enabled(Button::Stop));
        for (const Level level : allLevels) {
            EXPECT_FALSE(board.enabled(level)) << ::testing::PrintToString(level);
        }
        EXPECT_EQ(board.areaCaption(), "");
    }

    ScriptedBoard board;
    Game game{board};
};

} // namespace guizzoli::testing
