#pragma once

#include <QFont>

namespace guizzoli {

class LayoutScale;

/// The window's font: the face closest to the 13-pixel-high sans serif the layout was drawn
/// with. Sized in points, so that it follows the screen's logical resolution like the layout.
QFont windowFont();

/// The large face of the four counters: the window font's family, 24 pixels high as designed and
/// scaled with the rest of the layout, so that it keeps its proportion to the captions whatever
/// face the desktop lends the window.
QFont counterFont(const LayoutScale& scale);

/// The window font in bold, for the captions of the counters and of the levels' frame.
QFont captionFont();

} // namespace guizzoli
