#pragma once

#include "Elements.h"

#include <array>
#include <string_view>

namespace guizzoli {

/// What selecting a level decides. The first three fields are applied when a game starts,
/// the points are looked up again at every hit.
struct LevelRow {
    Level selector;
    std::string_view caption;
    bool cerchiAttivi;
    bool movimentoAttivo;
    int intervalMs;
    int pointsPerHit;
};

inline constexpr std::array<LevelRow, 4> levelTable{{
    {Level::Facile, "F&acile", false, false, 1000, 10},
    {Level::Medio, "&Medio", false, true, 1000, 20},
    {Level::Difficile, "&Difficile", true, true, 1000, 30},
    {Level::Impossibile, "Im&possibile", true, true, 500, 40},
}};

} // namespace guizzoli
