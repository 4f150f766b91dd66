#pragma once

#include "Elements.h"

namespace guizzoli {

/// Where the window's notifications make their sounds. Each call returns at once while the sound
/// plays on; whether it could be played is of no concern to the game.
class Sounds {
public:
    virtual ~Sounds() = default;

    virtual void play(Sound sound) = 0;
};

} // namespace guizzoli
