#pragma once

#include "Elements.h"

#include <array>
#include <string_view>

namespace guizzoli {

/// Which circles a level puts in play, as the unit variables of the same names hold it.
struct CircleRules {
    bool cerchiAttivi;    ///< the decoys are shown
    bool movimentoAttivo; ///< the circles jump on their own
};

/// What selecting a level decides. The circles and the interval are applied when a game starts,
/// the points are looked up again at every hit.
struct LevelRow {
    Level selector;
    std::string_view caption; ///< & marks the access key; without it, the selector's name
    CircleRules circles;
    int intervalMs;
    int pointsPerHit;
};

/// In the order of Level.
inline constexpr std::array<LevelRow, 4> levelTable{{
    {Level::Facile, "F&acile", {.cerchiAttivi = false, .movimentoAttivo = false}, 1000, 10},
    {Level::Medio, "&Medio", {.cerchiAttivi = false, .movimentoAttivo = true}, 1000, 20},
    {Level::Difficile, "&Difficile", {.cerchiAttivi = true, .movimentoAttivo = true}, 1000, 30},
    {Level::Impossibile, "Im&possibile", {.cerchiAttivi = true, .movimentoAttivo = true}, 500, 40},
}};

/// The level selected when the window opens.
inline constexpr Level levelAtStart = Level::Medio;

} // namespace guizzoli
