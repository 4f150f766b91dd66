#include "DesktopSounds.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string_view>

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

// With no sound service to open, the beep falls back to the toolkit's and files stay silent.
TEST(DesktopSounds, playingWithoutASoundServiceReturns) {
    qputenv("CANBERRA_DRIVER", "none-such");
    {
        DesktopSounds sounds;
        sounds.beep();
        sounds.playFile(tada);
        sounds.beep();
    }
    qunsetenv("CANBERRA_DRIVER");
}

} // namespace
} // namespace guizzoli
