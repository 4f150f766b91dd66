#pragma once

#include <QFont>

namespace guizzoli {

/// The window's font: the face closest to the 13-pixel-high sans serif the layout was drawn
/// with. Sized in points, so that it follows the screen's logical resolution like the layout.
QFont windowFont();

/// The large face of the four counters, the window font's family at 18 points.
QFont counterFont();

/// The window font in bold, for the captions of the counters and of the levels' frame.
QFont captionFont();

} // namespace guizzoli
