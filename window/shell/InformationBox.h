#pragma once

#include "Game.h"

namespace guizzoli {

/// The shell's own command of the menu's "?": the information box, after its sound. It leaves the
/// game alone, so a game in progress counts down behind the box.
Task InformazioniClick(Board& board);

} // namespace guizzoli
