#include "DesktopSounds.h"

#include "CanberraLibrary.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace guizzoli {

namespace {

struct SystemSound {
    std::string_view path;
    SoundThemeEvent event;
};

constexpr std::array systemSounds{
    SystemSound{R"(C:\Windows\Media\Tada.wav)", {"complete", "Fanfara"}},
    SystemSound{R"(C:\Windows\Media\Chord.wav)", {"dialog-warning", "Accordo di avviso"}},
};

constexpr SoundThemeEvent standardBeep{"bell", "Segnale acustico"};

// Files share one channel, as they did on the sound service the game was written for: a new one
// cuts short the one still playing. The beep plays beside them.
constexpr std::uint32_t fileChannel = 1;
constexpr std::uint32_t beepChannel = 2;

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool play(const CanberraLibrary& library, ca_context* context, std::uint32_t channel,
          const SoundThemeEvent& event) {
    return library.contextPlay(context, channel, CA_PROP_EVENT_ID, event.id,
                               CA_PROP_EVENT_DESCRIPTION, event.description, nullptr) == CA_SUCCESS;
}

} // namespace

std::optional<SoundThemeEvent> soundThemeEventFor(std::string_view path) {
    const auto found = std::ranges::find_if(systemSounds, [path](const SystemSound& sound) {
        return equalIgnoringCase(sound.path, path);
    });
    if (found == systemSounds.end()) {
        return std::nullopt;
    }
    return found->event;
}

DesktopSounds::DesktopSounds(std::function<void()> fallbackBeep)
    : fallbackBeep_(std::move(fallbackBeep)) {}

DesktopSounds::~DesktopSounds() {
    if (context_ != nullptr) {
        library_->contextDestroy(context_);
    }
}

void DesktopSounds::beep() {
    // The beep is the only answer some presses get, so it must be heard even where the theme's
    // cannot be: the bell is the last resort. Files may stay silent, their boxes speak for them.
    ca_context* sound = context();
    if (sound == nullptr || !play(*library_, sound, beepChannel, standardBeep)) {
        fallbackBeep_();
    }
}

void DesktopSounds::playFile(std::string_view path) {
    const auto event = soundThemeEventFor(path);
    ca_context* sound = event ? context() : nullptr;
    if (sound == nullptr) {
        return;
    }
    library_->contextCancel(sound, fileChannel);
    play(*library_, sound, fileChannel, *event);
}

ca_context* DesktopSounds::context() {
    if (openingTried_) {
        return context_;
    }
    openingTried_ = true;
    library_ = CanberraLibrary::get();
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
