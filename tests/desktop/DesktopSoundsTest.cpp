#include "DesktopSounds.h"

#include "CanberraLibrary.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace guizzoli {
namespace {

// Each sound of the game is played as the theme's event for what it means: the win's fanfare,
// the near miss's warning and the standard beep.
TEST(SoundThemeEvent, eachSoundIsTheThemesEventForIt) {
    const struct {
        Sound sound;
        std::string_view event;
    } cases[] = {
        {Sound::Tada, "complete"},
        {Sound::Chord, "dialog-warning"},
        {Sound::Beep, "bell"},
    };
    for (const auto& c : cases) {
        const SoundThemeEvent event = soundThemeEventFor(c.sound);
        EXPECT_EQ(event.id, c.event);
        EXPECT_NE(std::string_view(event.description), "") << c.event;
    }
}

using EnvironmentSettings = std::vector<std::pair<const char*, QByteArray>>;

// Sets environment variables for as long as it lives, then puts back what was there.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const EnvironmentSettings& settings) {
        for (const auto& [name, value] : settings) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const Saved& saved : saved_) {
            if (saved.wasSet) {
                qputenv(saved.name, saved.value);
            } else {
                qunsetenv(saved.name);
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

// Wherever the theme's beep cannot be played, every call still returns and every beep rings the
// fallback instead, once; the other sounds have no fallback and ring nothing.
TEST(DesktopSounds, theBeepFallsBackWhereTheThemeCannotPlayIt) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray empty = scratch.path().toUtf8();
    // An audio library configured with no device at all, whatever the machine has.
    QFile noDevices(scratch.filePath(QStringLiteral("asound.conf")));
    ASSERT_TRUE(noDevices.open(QIODevice::WriteOnly));
    noDevices.close();
    // The theme's beep is there to be found, so that only the device is missing.
    ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/share/sounds/freedesktop/stereo/bell.oga")));
    const struct {
        const char* situation;
        EnvironmentSettings environment;
    } cases[] = {
        // First: the audio library reads its configuration once in a process.
        {"no audio device",
         {{"CANBERRA_DRIVER", "alsa"},
          {"ALSA_CONFIG_PATH", noDevices.fileName().toUtf8()},
          {"XDG_DATA_DIRS", "/usr/share"},
          {"XDG_DATA_HOME", empty}}},
        {"no sound service", {{"CANBERRA_DRIVER", "none-such"}}},
        // Found before any audio device is looked for, so this holds with or without one.
        {"no sound theme",
         {{"CANBERRA_DRIVER", "alsa"}, {"XDG_DATA_DIRS", empty}, {"XDG_DATA_HOME", empty}}},
    };
    for (const auto& c : cases) {
        // The sound library keeps what it looked up, even what it did not find, in a cache of
        // the user's that outlives the process: each case starts with an empty one of its own.
        const QTemporaryDir cache;
        ASSERT_TRUE(cache.isValid());
        EnvironmentSettings settings = c.environment;
        settings.emplace_back("XDG_CACHE_HOME", cache.path().toUtf8());
        const ScopedEnvironment environment(settings);
        int bells = 0;
        DesktopSounds sounds([&bells] { ++bells; });
        sounds.play(Sound::Beep);
        sounds.play(Sound::Beep);
        EXPECT_EQ(bells, 2) << c.situation;
        sounds.play(Sound::Tada);
        sounds.play(Sound::Chord);
        EXPECT_EQ(bells, 2) << c.situation;
    }
}

/// A sound service as the sound library drives it, every sound long enough to be still playing
/// when the next comes: each play starts its event on its channel, beside whatever sounds there
/// already; a cancel silences everything on one channel. The library's functions are plain C
/// functions, so they reach the one service that lives at a time.
class SoundService {
public:
    SoundService() { current_ = this; }
    ~SoundService() { current_ = nullptr; }
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    /// The library's functions, bound to this service.
    static const CanberraLibrary* library() {
        static const CanberraLibrary functions{
            .contextCreate = &create,
            .contextDestroy = &succeed,
            .contextChangeProps = &changeProperties,
            .contextOpen = &succeed,
            .contextPlay = &play,
            .contextCancel = &cancel,
        };
        return &functions;
    }

    /// The theme's events sounding now, in the order they started.
    std::vector<std::string> sounding() const {
        std::vector<std::string> events;
        for (const Playing& playing : playing_) {
            events.push_back(playing.event);
        }
        return events;
    }

private:
    struct Playing {
        std::uint32_t channel;
        std::string event;
    };

    static int succeed(ca_context*) { return CA_SUCCESS; }
    static int changeProperties(ca_context*, ...) { return CA_SUCCESS; }
    static int create(ca_context** context) {
        *context = reinterpret_cast<ca_context*>(current_);
        return CA_SUCCESS;
    }
    static SoundService& of(ca_context* context) {
        return *reinterpret_cast<SoundService*>(context);
    }
    static int play(ca_context* context, std::uint32_t channel, ...) {
        std::string event;
        va_list properties;
        va_start(properties, channel);
        while (const char* name = va_arg(properties, const char*)) {
            const char* value = va_arg(properties, const char*);
            if (std::string_view(name) == CA_PROP_EVENT_ID) {
                event = value;
            }
        }
        va_end(properties);
        of(context).playing_.push_back({channel, event});
        return CA_SUCCESS;
    }
    static int cancel(ca_context* context, std::uint32_t channel) {
        std::erase_if(of(context).playing_,
                      [channel](const Playing& playing) { return playing.channel == channel; });
        return CA_SUCCESS;
    }

    static inline SoundService* current_ = nullptr;
    std::vector<Playing> playing_;
};

// The fanfare and the chord share one channel, as system sounds do: a new one cuts short the one
// still playing. The beep plays beside them, cut short by neither and cutting neither short.
TEST(DesktopSounds, aNewFanfareOrChordCutsShortTheOneStillPlaying) {
    const struct {
        const char* played;
        std::vector<Sound> sounds;
        std::vector<std::string> sounding;
    } cases[] = {
        {"fanfare, chord", {Sound::Tada, Sound::Chord}, {"dialog-warning"}},
        {"chord, fanfare", {Sound::Chord, Sound::Tada}, {"complete"}},
        {"fanfare, fanfare", {Sound::Tada, Sound::Tada}, {"complete"}},
        {"fanfare, beep", {Sound::Tada, Sound::Beep}, {"complete", "bell"}},
        {"beep, chord", {Sound::Beep, Sound::Chord}, {"bell", "dialog-warning"}},
        {"fanfare, beep, chord",
         {Sound::Tada, Sound::Beep, Sound::Chord},
         {"bell", "dialog-warning"}},
    };
    for (const auto& c : cases) {
        SoundService service; // the library changes it
        int bells = 0;
        DesktopSounds sounds([&bells] { ++bells; }, &SoundService::library);
        for (const Sound sound : c.sounds) {
            sounds.play(sound);
        }
        EXPECT_EQ(service.sounding(), c.sounding) << c.played;
        EXPECT_EQ(bells, 0) << c.played << ": the theme's beep was played, so the bell stays quiet";
    }
}

} // namespace
} // namespace guizzoli
