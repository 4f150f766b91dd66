#pragma once

#include "Sounds.h"

#include <functional>

struct ca_context;

namespace guizzoli {

struct CanberraLibrary;

/// A sound of the freedesktop sound theme, named as the theme names it.
struct SoundThemeEvent {
    const char* id;
    /// What the sound means, for sound settings and accessibility tools.
    const char* description;
};

/// The theme's event for a sound of the game.
SoundThemeEvent soundThemeEventFor(Sound sound);

/// The game's sounds, played through the desktop's sound theme.
class DesktopSounds final : public Sounds {
public:
    /// The beep falls back to the display's bell.
    DesktopSounds();
    /// `fallbackBeep` answers for the theme's beep wherever that cannot be played: no sound
    /// service, no audio device, or no theme that has it.
    explicit DesktopSounds(std::function<void()> fallbackBeep);
    /// As above, with the sound library's functions from `openLibrary`, called with the first
    /// sound: where the channels' rules meet the library, for tests to watch.
    DesktopSounds(std::function<void()> fallbackBeep, const CanberraLibrary* (*openLibrary)());
    ~DesktopSounds() override;
    DesktopSounds(const DesktopSounds&) = delete;
    DesktopSounds& operator=(const DesktopSounds&) = delete;

    void play(Sound sound) override;

private:
    /// The sound service, opened on first use so that start-up never waits for it; null when it
    /// cannot be opened.
    ca_context* context();

    std::function<void()> fallbackBeep_;
    const CanberraLibrary* (*openLibrary_)();
    const CanberraLibrary* library_ = nullptr; ///< set with the first opening of the service
    ca_context* context_ = nullptr;
    bool openingTried_ = false;
};

} // namespace guizzoli
