#pragma once

#include "Bindings.h"
#include "Game.h"
#include "ScriptedBoard.h"
#include "StormEvent.h"

#include <functional>
#include <optional>
#include <string_view>

namespace guizzoli::storm {

/// What the window did with an event, as a player would see it: whether it took the event at
/// all and, for a press, which circle took it. What the event then ran is left to the rules.
struct Handled {
    /// A button, menu item, tick or press that ran a handler; false for a disabled button, a
    /// tick with the timer stopped and a press on nothing.
    bool taken = false;
    std::optional<Circle> pressed;
    bool windowClosed = false;
};

/// The window around the game as a storm drives it: it routes each event to the handler the
/// window binds it to, only where the window would take it, and keeps each message box open for
/// the event's delay while time passes behind it.
class StormWindow {
public:
    using BoxWatch = std::function<void(std::string_view text)>;

    /// Created as the program starts: the board loaded and FormCreate run on it.
    StormWindow();
    StormWindow(const StormWindow&) = delete;
    StormWindow& operator=(const StormWindow&) = delete;

    Handled handle(const Event& event);
    /// Called as each box is about to close, once its time has passed.
    void watchBoxes(BoxWatch watch) { watch_ = std::move(watch); }

    const testing::ScriptedBoard& board() const { return board_; }
    const Game& game() const { return game_; }

private:
    /// Runs the handler the program binds `event` to, as the real window does; what it should
    /// have run is for the rules to judge.
    Handled run(WindowEvent event);
    Handled press(const Press& press);
    /// The circle that takes a press at this point of the play area, if any: the topmost shown
    /// one whose square holds the point.
    std::optional<Circle> circleAt(int x, int y) const;

    testing::ScriptedBoard board_;
    Game game_{board_};
    int boxMilliseconds_ = 0;
    BoxWatch watch_;
};

} // namespace guizzoli::storm
