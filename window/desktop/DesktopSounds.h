#pragma once

#include <QApplication>

#include <functional>
#include <optional>
#include <string_view>

struct ca_context;

namespace guizzoli {

struct CanberraLibrary;

/// A sound of the freedesktop sound theme, named as the theme names it.
struct SoundThemeEvent {
    const char* id;
    /// What the sound means, for sound settings and accessibility tools.
    const char* description;
};

/// The theme's counterpart of a Windows system sound file the game names by its path, if any.
/// Windows ignores case in file names, so the match does too.
std::optional<SoundThemeEvent> soundThemeEventFor(std::string_view path);

/// The game's sounds, played through the desktop's sound theme. Every call returns at once while
/// the sound plays on; whether it could be played is of no concern to the game.
class DesktopSounds {
public:
    /// `fallbackBeep` answers for the theme's beep wherever that cannot be played: no sound
    /// service, no audio device, or no theme that has it. By default it rings the display's bell.
    explicit DesktopSounds(std::function<void()> fallbackBeep = &QApplication::beep);
    ~DesktopSounds();
    DesktopSounds(const DesktopSounds&) = delete;
    DesktopSounds& operator=(const DesktopSounds&) = delete;

    /// The desktop's standard beep, or the fallback where that cannot be played.
    void beep();
    /// The theme's counterpart of a Windows system sound file; a file without one plays nothing.
    void playFile(std::string_view path);

private:
    /// The sound service, opened on first use so that start-up never waits for it; null when it
    /// cannot be opened.
    ca_context* context();

    std::function<void()> fallbackBeep_;
    const CanberraLibrary* library_ = nullptr; ///< set with the first opening of the service
    ca_context* context_ = nullptr;
    bool openingTried_ = false;
};

} // namespace guizzoli
