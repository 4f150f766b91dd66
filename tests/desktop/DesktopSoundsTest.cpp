#include "DesktopSounds.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace guizzoli {
namespace {

constexpr std::string_view tada = R"(C:\Windows\Media\Tada.wav)";
constexpr std::string_view chord = R"(C:\Windows\Media\Chord.wav)";

// The two files the game plays map to the theme's fanfare and warning; Windows ignores case in
// file names, so a differently cased path is the same file.
TEST(SoundThemeEvent, windowsSystemSoundsMapToTheirThemeEvents) {
    const struct {
        std::string_view path;
        std::string_view event;
    } cases[] = {
        {tada, "complete"},
        {chord, "dialog-warning"},
        {R"(c:\windows\media\TADA.WAV)", "complete"},
        {R"(C:\WINDOWS\MEDIA\chord.wav)", "dialog-warning"},
    };
    for (const auto& c : cases) {
        const auto event = soundThemeEventFor(c.path);
        ASSERT_TRUE(event.has_value()) << c.path;
        EXPECT_EQ(event->id, c.event) << c.path;
        EXPECT_NE(std::string_view(event->description), "") << c.path;
    }
}

// Any other path, even one naming the same file another way, plays nothing.
TEST(SoundThemeEvent, otherPathsHaveNoEvent) {
    for (std::string_view path : {
             "",
             R"(C:\Windows\Media\Ding.wav)",
             "C:/Windows/Media/Tada.wav",
             R"(D:\Windows\Media\Tada.wav)",
             R"(C:\Windows\Media\Tada.wav )",
             R"(C:\Windows\Media\Tada)",
             "complete",
             "/usr/share/sounds/freedesktop/stereo/complete.oga",
         }) {
        EXPECT_FALSE(soundThemeEventFor(path).has_value()) << path;
    }
}

// Without an audio device every sound call still returns and nothing breaks, however often.
TEST(DesktopSounds, playingWithoutAnAudioDeviceReturns) {
    DesktopSounds sounds;
    for (int i = 0; i < 3; ++i) {
        sounds.beep();
        sounds.playFile(tada);
        sounds.playFile(chord);
        sounds.playFile(R"(C:\Windows\Media\Ding.wav)");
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

// Wherever the theme's beep cannot be played, every beep rings the fallback instead, once; the
// files have no fallback and ring nothing.
TEST(DesktopSounds, theBeepFallsBackWhereTheThemeCannotPlayIt) {
    const QTemporaryDir noThemes;
    ASSERT_TRUE(noThemes.isValid());
    const QByteArray empty = noThemes.path().toUtf8();
    const struct {
        const char* situation;
        EnvironmentSettings environment;
    } cases[] = {
        {"no sound service", {{"CANBERRA_DRIVER", "none-such"}}},
        // Found before any audio device is looked for, so this holds with or without one.
        {"no sound theme",
         {{"CANBERRA_DRIVER", "alsa"}, {"XDG_DATA_DIRS", empty}, {"XDG_DATA_HOME", empty}}},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment environment(c.environment);
        int bells = 0;
        DesktopSounds sounds([&bells] { ++bells; });
        sounds.beep();
        sounds.beep();
        EXPECT_EQ(bells, 2) << c.situation;
        sounds.playFile(tada);
        sounds.playFile(chord);
        EXPECT_EQ(bells, 2) << c.situation;
    }
}

} // namespace
} // namespace guizzoli
