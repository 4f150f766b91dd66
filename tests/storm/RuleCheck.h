#pragma once

#include "StormWindow.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace guizzoli::storm {

/// The rules that must hold between any two events of a storm, with what they need to remember
/// from one event to the next: the games started, the level of the last one, the records.
class RuleCheck {
public:
    explicit RuleCheck(const StormWindow& window);

    /// Behind a verdict's box the circles are hidden and the timer stopped; behind any other box
    /// the board is whole. The first fault found is reported by the next afterEvent.
    void insideBox(std::string_view text);
    /// Once an event has been handled and every box it opened has been closed.
    std::optional<std::string> afterEvent(const Handled& handled);

    int gamesJudged() const { return verdicts_; }
    int gamesWon() const { return wins_; }

private:
    /// What one event changed, as the rules on verdicts and records see it.
    struct Outcome {
        bool wasPlaying;
        bool nowPlaying;
        int verdicts; ///< verdicts begun since the event before
        bool won;     ///< one of them judged a won game
    };

    std::optional<std::string> stateFault() const;
    std::optional<std::string> counterFault() const;
    std::optional<std::string> drawFault() const;
    std::optional<std::string> notificationFault() const;
    std::optional<std::string> verdictFault(const Handled& handled, const Outcome& outcome) const;
    std::optional<std::string> recordFault(const Handled& handled, const Outcome& outcome) const;
    std::int32_t hitsShown() const;
    /// Boxes with this text among the notifications since the event before.
    int newBoxesShowing(std::string_view text) const;

    const testing::ScriptedBoard& board_;
    const Game& game_;
    int starts_ = 0;
    Level startLevel_ = Level::Medio;
    bool playing_ = false;
    std::int32_t recordCentri_ = 0;
    std::int32_t recordPunteggio_ = 0;
    std::size_t drawsChecked_ = 0;
    std::size_t notificationsChecked_ = 0;
    std::optional<std::string> boxFault_;
    int verdicts_ = 0;
    int wins_ = 0;
};

} // namespace guizzoli::storm
