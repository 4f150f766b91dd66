#pragma once

#include "Elements.h"

#include <array>
#include <string_view>

namespace guizzoli {

/// What selecting a level decides. The circles, the movement and the interval are applied when a
/// game starts, the points are looked up again at every hit.
struct LevelRow {
    Level selector;
    std::string_view name;    ///< the selector's control
    std::string_view caption; ///< & marks the access key
    bool cerchiAttivi;        ///< the decoys are shown
    bool movimentoAttivo;     ///< the circles jump on their own
    int intervalMs;
    int pointsPerHit;
};

/// In the order of Level.
inline constexpr std::array<LevelRow, 4> levelTable{{
    {.selector = Level::Facile,
     .name = "Facile",
     .caption = "F&acile",
     .cerchiAttivi = false,
     .movimentoAttivo = false,
     .intervalMs = 1000,
     .pointsPerHit = 10},
    {.selector = Level::Medio,
     .name = "Medio",
     .caption = "&Medio",
     .cerchiAttivi = false,
     .movimentoAttivo = true,
     .intervalMs = 1000,
     .pointsPerHit = 20},
    {.selector = Level::Difficile,
     .name = "Difficile",
     .caption = "&Difficile",
     .cerchiAttivi = true,
     .movimentoAttivo = true,
     .intervalMs = 1000,
     .pointsPerHit = 30},
    {.selector = Level::Impossibile,
     .name = "Impossibile",
     .caption = "Im&possibile",
     .cerchiAttivi = true,
     .movimentoAttivo = true,
     .intervalMs = 500,
     .pointsPerHit = 40},
}};

/// The level selected when the window opens.
inline constexpr Level levelAtStart = Level::Medio;

} // namespace guizzoli
