#pragma once

#include <cstdint>

namespace guizzoli {

/// A fixed RGB colour, named as the game names it.
struct TColor {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clRed{255, 0, 0};

} // namespace guizzoli
