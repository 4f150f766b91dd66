#include "InformationBox.h"

#include <string_view>

namespace guizzoli {

namespace {

// The release line is part of the fixed text; the build's own version is carried by the
// application object.
constexpr std::string_view informationText =
    "Guizzoli \nby Morvane\nVersione 1.3.1.0 del 09/03/2001";

} // namespace

Task InformazioniClick(Board& board) {
    board.play(Sound::Tada);
    co_await board.showMessage(informationText);
}

} // namespace guizzoli
