#pragma once

#include "Milestones.h"
#include "StormEvent.h"
#include "StormWindow.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guizzoli::storm {

/// The rules that must hold between any two events of a storm, written out as the rules give
/// them, with what the rules make of the events so far: the games started, the level of the last
/// one, its hits and the records. Nothing here asks the program what to expect.
class RuleCheck {
public:
    explicit RuleCheck(const StormWindow& window);

    /// Behind a verdict's box the circles are hidden and the timer stopped; behind a wrong
    /// press's box or the information the board is whole. The first fault found is reported by the
    /// next afterEvent.
    void insideBox(std::string_view text);
    /// Once `event` has been handled and every box it opened has been closed.
    std::optional<std::string> afterEvent(const Event& event, const Handled& handled);

    /// The outcomes the storm has reached so far.
    const Milestones& reached() const { return reached_; }

private:
    /// What the player is to hear and read during one event: a sound, then its box.
    struct Heard {
        Sound sound;
        std::string text;
    };

    /// Appends the verdict the rules give the last game, raising the records it beats.
    void judge(std::vector<Heard>& due);
    std::optional<std::string> stateFault() const;
    std::optional<std::string> counterFault(bool playing) const;
    std::optional<std::string> drawFault() const;
    std::optional<std::string> notificationFault(const std::vector<Heard>& due) const;
    std::optional<std::string> recordFault() const;
    bool newBoxOpened() const;

    const testing::ScriptedBoard& board_;
    const Game& game_;
    int starts_ = 0;
    Level startLevel_ = Level::Medio;
    std::int32_t hits_ = 0;
    std::int32_t recordHits_ = 0;
    std::int32_t recordScore_ = 0;
    bool playing_ = false;
    std::size_t drawsChecked_ = 0;
    std::size_t notificationsChecked_ = 0;
    std::optional<std::string> boxFault_;
    Milestones reached_;
};

} // namespace guizzoli::storm
