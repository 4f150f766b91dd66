#pragma once

#include <string_view>

namespace guizzoli {

/// Where the window's notifications make their sounds. Each call returns at once while the
/// sound plays on.
class Sounds {
public:
    virtual ~Sounds() = default;

    /// The desktop's standard beep.
    virtual void beep() = 0;
    /// A system sound, named by the file the game names it by.
    virtual void playFile(std::string_view path) = 0;
};

} // namespace guizzoli
