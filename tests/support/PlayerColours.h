#pragma once

#include "Colors.h"

/// The colours the player sees, as the RGB triples the rules give them, so that a test compares
/// the program's colours with the rules rather than with the program's own constants.
namespace guizzoli::testing::expected {

inline constexpr TColor blue{0, 0, 255};     // clBlue: the target, the counters at rest
inline constexpr TColor navy{0, 0, 128};     // clNavy: the decoys
inline constexpr TColor lime{0, 255, 0};     // clLime: Tempo 20 to 14, Centri above 20
inline constexpr TColor yellow{255, 255, 0}; // clYellow: Tempo 13 to 7, Centri at 20
inline constexpr TColor red{255, 0, 0};      // clRed: Tempo 6 to 0, Centri below 20

} // namespace guizzoli::testing::expected
