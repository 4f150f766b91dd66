#pragma once

#include <QIcon>

namespace guizzoli {

/// The start button's green check mark, greyed while the button is disabled.
QIcon startGlyph();
/// The stop button's red cross, greyed while the button is disabled.
QIcon stopGlyph();
/// The torch between laurel branches that the application and its window show.
QIcon applicationIcon();

} // namespace guizzoli
