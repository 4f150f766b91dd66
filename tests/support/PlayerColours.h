#pragma once

#include "Colors.h"

#include <array>
#include <limits>

/// The colours the player sees, as the RGB triples the rules give them, and the bands of the
/// counters that change colour, as the rules draw their edges: a test compares the program's
/// colours with the rules rather than with the program's own constants.
namespace guizzoli::testing::expected {

inline constexpr TColor blue{0, 0, 255};     // the target, the counters at rest
inline constexpr TColor navy{0, 0, 128};     // the decoys
inline constexpr TColor lime{0, 255, 0};     // Tempo 20 to 14, Centri above 20
inline constexpr TColor yellow{255, 255, 0}; // Tempo 13 to 7, Centri at 20
inline constexpr TColor red{255, 0, 0};      // Tempo 6 to 0, Centri below 20

/// A counter's colour from `lowest` to `highest`, both included.
struct ColourBand {
    int lowest;
    int highest;
    TColor colour;
};

/// Tempo while a game runs, by the ticks left.
inline constexpr std::array tempoBands{
    ColourBand{14, 20, lime},
    ColourBand{7, 13, yellow},
    ColourBand{0, 6, red},
};

/// Centri once a game has started, by the hits.
inline constexpr std::array centriBands{
    ColourBand{21, std::numeric_limits<int>::max(), lime},
    ColourBand{20, 20, yellow},
    ColourBand{0, 19, red},
};

/// The colour of the band that holds `value`; one out of every band reads as black, which no
/// counter ever shows.
template <std::size_t N>
constexpr TColor bandColour(const std::array<ColourBand, N>& bands, int value) {
    for (const ColourBand& band : bands) {
        if (value >= band.lowest && value <= band.highest) {
            return band.colour;
        }
    }
    return {0, 0, 0};
}

constexpr TColor tempoColour(int ticksLeft) {
    return bandColour(tempoBands, ticksLeft);
}

constexpr TColor centriColour(int hits) {
    return bandColour(centriBands, hits);
}

} // namespace guizzoli::testing::expected
