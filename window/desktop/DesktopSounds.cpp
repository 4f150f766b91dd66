#include "DesktopSounds.h"

#include "CanberraLibrary.h"
#include "TableRow.h"

#include <QApplication>

#include <array>
#include <cstdint>
#include <utility>

namespace guizzoli {

namespace {

// The fanfare and the chord share one channel, as system sounds do where the game comes from: a
// new one cuts short the one still playing. The beep plays beside them.
constexpr std::uint32_t sharedChannel = 1;
constexpr std::uint32_t beepChannel = 2;

struct ThemeSound {
    Sound sound;
    SoundThemeEvent event;
};

constexpr std::array themeSounds{
    ThemeSound{Sound::Tada, {"complete", "Fanfara"}},
    ThemeSound{Sound::Chord, {"dialog-warning", "Accordo di avviso"}},
    ThemeSound{Sound::Beep, {"bell", "Segnale acustico"}},
};

bool playEvent(const CanberraLibrary& library, ca_context* context, std::uint32_t channel,
               const SoundThemeEvent& event) {
    return library.contextPlay(context, channel, CA_PROP_EVENT_ID, event.id,
                               CA_PROP_EVENT_DESCRIPTION, event.description, nullptr) == CA_SUCCESS;
}

} // namespace

SoundThemeEvent soundThemeEventFor(Sound sound) {
    return tableRow(themeSounds, sound, &ThemeSound::sound).event;
}

DesktopSounds::DesktopSounds() : DesktopSounds(&QApplication::beep) {}

DesktopSounds::DesktopSounds(std::function<void()> fallbackBeep)
    : DesktopSounds(std::move(fallbackBeep), &CanberraLibrary::get) {}

DesktopSounds::DesktopSounds(std::function<void()> fallbackBeep,
                             const CanberraLibrary* (*openLibrary)())
    : fallbackBeep_(std::move(fallbackBeep)), openLibrary_(openLibrary) {}

DesktopSounds::~DesktopSounds() {
    if (context_ != nullptr) {
        library_->contextDestroy(context_);
    }
}

void DesktopSounds::play(Sound sound) {
    const SoundThemeEvent event = soundThemeEventFor(sound);
    ca_context* service = context();
    if (sound == Sound::Beep) {
        // The beep is the only answer some presses get, so it must be heard even where the
        // theme's cannot be: the bell is the last resort. The others' boxes speak for them.
        if (service == nullptr || !playEvent(*library_, service, beepChannel, event)) {
            fallbackBeep_();
        }
        return;
    }
    if (service != nullptr) {
        library_->contextCancel(service, sharedChannel);
        playEvent(*library_, service, sharedChannel, event);
    }
}

ca_context* DesktopSounds::context() {
    if (openingTried_) {
        return context_;
    }
    openingTried_ = true;
    library_ = openLibrary_();
    if (library_ == nullptr || library_->contextCreate(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return nullptr;
    }
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    library_->contextChangeProps(context_, CA_PROP_APPLICATION_NAME, name.constData(),
                                 CA_PROP_MEDIA_ROLE, "event", CA_PROP_CANBERRA_CACHE_CONTROL,
                                 "volatile", nullptr);
    if (library_->contextOpen(context_) != CA_SUCCESS) {
        library_->contextDestroy(context_);
        context_ = nullptr;
    }
    return context_;
}

} // namespace guizzoli
