#pragma once

#include <QIcon>

namespace guizzoli {

/// The start button's green check mark, greyed while the button is disabled.
QIcon startGlyph();
/// The stop button's red cross, greyed while the button is disabled.
QIcon stopGlyph();
/// The torch between laurel branches that the application and its window show, at the sizes a
/// window manager is handed: 16, 32, 48 and 64 pixels.
QIcon applicationIcon();

} // namespace guizzoli
