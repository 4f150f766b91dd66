#pragma once

#include "StormEvent.h"

#include <rapidcheck.h>

namespace guizzoli::storm {

/// A storm of up to RapidCheck's current size in events, weighted so that games run long enough
/// to be won, lost, interrupted and restarted, and boxes sometimes outlast the game behind them.
rc::Gen<Storm> genStorm();

} // namespace guizzoli::storm
