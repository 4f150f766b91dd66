// Where to press the target: the pure blue pixels of a picture, the target being the only thing
// of that colour in the part read, and the one of them nearest their middle.
#pragma once

#include "Picture.h"

#include <optional>

namespace bench {

struct Spot {
    int x = 0;
    int y = 0;
};

/// The spot in a picture `width` pixels wide, or nothing when fewer than `least` pixels are
/// pure blue: the target is hidden, or not yet drawn.
std::optional<Spot> targetSpot(const Pixels& pixels, int width, long least);

} // namespace bench
