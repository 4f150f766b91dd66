#pragma once

#include "DesktopSounds.h"
#include "Sounds.h"

namespace guizzoli {

/// The sounds the player hears: the desktop's sound theme.
class DesktopSoundOutput final : public Sounds {
public:
    void beep() override { sounds_.beep(); }
    void playFile(std::string_view path) override { sounds_.playFile(path); }

private:
    DesktopSounds sounds_;
};

} // namespace guizzoli
