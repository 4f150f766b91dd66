#include "DesktopSounds.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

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

} // namespace
} // namespace guizzoli
