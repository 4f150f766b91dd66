#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace guizzoli::storm {

/// The outcomes a storm must reach for a rule to have been put to the test at all: a run that
/// never wins a game has proven nothing about the records, one that never starts a game at
/// Impossibile nothing about its interval.
enum class Milestone {
    GameWon,
    TwentyHits,
    SixToNineteenHits,
    FiveHitsOrFewer,
    HitsRecordRaised,
    HitsRecordHeld,
    RecordsCleared,
    GameAtFacile,
    GameAtMedio,
    GameAtDifficile,
    GameAtImpossibile,
    HitAtFacile,
    HitAtMedio,
    HitAtDifficile,
    HitAtImpossibile,
};

inline constexpr std::array allMilestones{
    Milestone::GameWon,         Milestone::TwentyHits,        Milestone::SixToNineteenHits,
    Milestone::FiveHitsOrFewer, Milestone::HitsRecordRaised,  Milestone::HitsRecordHeld,
    Milestone::RecordsCleared,  Milestone::GameAtFacile,      Milestone::GameAtMedio,
    Milestone::GameAtDifficile, Milestone::GameAtImpossibile, Milestone::HitAtFacile,
    Milestone::HitAtMedio,      Milestone::HitAtDifficile,    Milestone::HitAtImpossibile,
};

std::string_view describe(Milestone milestone);

/// How many times a run has reached each milestone.
class Milestones {
public:
    void reach(Milestone milestone) { ++counts_[index(milestone)]; }
    long count(Milestone milestone) const { return counts_[index(milestone)]; }
    Milestones& operator+=(const Milestones& other);

private:
    static std::size_t index(Milestone milestone) { return static_cast<std::size_t>(milestone); }
    std::array<long, allMilestones.size()> counts_{};
};

} // namespace guizzoli::storm
