/*
 * Holds the Italian messages for the player as compile-time views of string literals, so using
 * them allocates and frees nothing.
 */
#pragma once

#include <string_view>

namespace guizzoli::texts {

inline constexpr std::string_view invitation = "Clicca sul pulsante 'Inizia'";

inline constexpr std::string_view bravo = "Bravo !!!";
// The number goes between prefix and suffix, whose own spaces set it apart: 25 reads "Hai
// realizzato il nuovo record di centri: 25 centri".
inline constexpr std::string_view hitsRecordPrefix = "Hai realizzato il nuovo record di centri: ";
inline constexpr std::string_view hitsRecordSuffix = " centri";
inline constexpr std::string_view scoreRecordPrefix = "Hai realizzato il nuovo punteggio: ";
inline constexpr std::string_view scoreRecordSuffix = " punti";
inline constexpr std::string_view justMadeIt = "Per questa volta ce l'hai fatta !!!";
inline constexpr std::string_view coffee =
    "Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!";
inline constexpr std::string_view faster = "Devi essere più veloce; ritenta";

inline constexpr std::string_view leftButton = "Devi cliccare con il tasto sinistro del mouse !!!";
inline constexpr std::string_view lighterCircle = "Devi cliccare sul cerchio più chiaro !!!";

} // namespace guizzoli::texts
