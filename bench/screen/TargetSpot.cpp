/*
 * Makes two passes over the pixels: the first averages the columns and rows of the blue ones, the
 * second picks the blue pixel closest to that average, so the answer is a pixel of the target
 * itself.
 */
#include "TargetSpot.h"

namespace bench {

std::optional<Spot> targetSpot(const Pixels& pixels, int width, long least) {
    long count = 0;
    long sumX = 0;
    long sumY = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == pureBlue) {
            ++count;
            sumX += static_cast<long>(i % static_cast<std::size_t>(width));
            sumY += static_cast<long>(i / static_cast<std::size_t>(width));
        }
    }
    // The zero test also guards the divisions below when `least` is zero or negative.
    if (count < least || count == 0) {
        return std::nullopt;
    }
    const long middleX = sumX / count;
    const long middleY = sumY / count;
    // A disc's middle is its own, but a shape cut by the edge of the part may have it outside.
    long nearest = -1;
    Spot spot;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != pureBlue) {
            continue;
        }
        const long x = static_cast<long>(i % static_cast<std::size_t>(width));
        const long y = static_cast<long>(i / static_cast<std::size_t>(width));
        const long distance = (x - middleX) * (x - middleX) + (y - middleY) * (y - middleY);
        // Strictly less, so of equally near pixels the first in row order wins.
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            spot = {static_cast<int>(x), static_cast<int>(y)};
        }
    }
    return spot;
}

} // namespace bench
