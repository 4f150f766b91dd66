/*
 * Gives each milestone the wording used in the storm report and adds one set of counts to another.
 * The event storm test merges each storm's counts into a running total, then prints and checks
 * that total through these phrases.
 */
#include "Milestones.h"

namespace guizzoli::storm {

// The phrases are fragments that must also read well after "no storm reached". They are string
// literals, so the returned view stays valid. A new enumerator needs a case here and an entry in
// allMilestones, whose size fixes the number of counters.
std::string_view describe(Milestone milestone) {
    switch (milestone) {
    case Milestone::GameWon:
        return "a verdict on a won game (more than 20 hits)";
    case Milestone::TwentyHits:
        return "a verdict on exactly 20 hits";
    case Milestone::SixToNineteenHits:
        return "a verdict on 6 to 19 hits";
    case Milestone::FiveHitsOrFewer:
        return "a verdict on 5 hits or fewer";
    case Milestone::HitsRecordRaised:
        return "a won game beating a hits record that stood";
    case Milestone::HitsRecordHeld:
        return "a won game that does not beat the hits record";
    case Milestone::RecordsCleared:
        return "the menu's Stop clearing a record that stood";
    case Milestone::GameAtFacile:
        return "a game started at Facile";
    case Milestone::GameAtMedio:
        return "a game started at Medio";
    case Milestone::GameAtDifficile:
        return "a game started at Difficile";
    case Milestone::GameAtImpossibile:
        return "a game started at Impossibile";
    case Milestone::HitAtFacile:
        return "a hit at Facile";
    case Milestone::HitAtMedio:
        return "a hit at Medio";
    case Milestone::HitAtDifficile:
        return "a hit at Difficile";
    case Milestone::HitAtImpossibile:
        return "a hit at Impossibile";
    }
    // Reached only by a value that matches no case above.
    return "?";
}

Milestones& Milestones::operator+=(const Milestones& other) {
    // Both arrays have the same length and order, so slots pair up by index: 3 wins plus 2 wins
    // makes 5.
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        counts_[i] += other.counts_[i];
    }
    return *this;
}

} // namespace guizzoli::storm
