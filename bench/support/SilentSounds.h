#pragma once

#include "Sounds.h"

namespace guizzoli::bench {

/// Sounds that make no sound: a benchmark machine has no sound device, and what a sound costs
/// is not what the window's benchmarks measure.
class SilentSounds final : public Sounds {
public:
    void play(Sound) override {}
};

} // namespace guizzoli::bench
