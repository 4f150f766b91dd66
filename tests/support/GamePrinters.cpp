/*
 * Turns the game's enum values and colours into text, and printed text into names gtest accepts
 * for test cases. Each enum's PrintTo streams what its nameOf returns, so a name is spelled in one
 * place.
 */
#include "GamePrinters.h"

namespace guizzoli {

// The enumerator's value is the index, so the names must stay in the order of the enum's
// declaration, one for each; the overloads below rely on the same.
std::string_view nameOf(Level level) {
    constexpr std::string_view names[] = {"Facile", "Medio", "Difficile", "Impossibile"};
    return names[static_cast<int>(level)];
}

std::string_view nameOf(MouseButton button) {
    constexpr std::string_view names[] = {"Left", "Right", "Middle"};
    return names[static_cast<int>(button)];
}

std::string_view nameOf(Counter counter) {
    constexpr std::string_view names[] = {"Tempo", "Centri", "Punteggio", "Tentativi"};
    return names[static_cast<int>(counter)];
}

std::string_view nameOf(Circle circle) {
    constexpr std::string_view names[] = {"Cerchio", "Shape1", "Shape2"};
    return names[static_cast<int>(circle)];
}

std::string_view nameOf(Sound sound) {
    constexpr std::string_view names[] = {"Tada", "Chord", "Beep"};
    return names[static_cast<int>(sound)];
}

void PrintTo(Level level, std::ostream* out) {
    *out << nameOf(level);
}

void PrintTo(MouseButton button, std::ostream* out) {
    *out << nameOf(button);
}

void PrintTo(Counter counter, std::ostream* out) {
    *out << nameOf(counter);
}

void PrintTo(Circle circle, std::ostream* out) {
    *out << nameOf(circle);
}

void PrintTo(Sound sound, std::ostream* out) {
    *out << nameOf(sound);
}

void PrintTo(TColor color, std::ostream* out) {
    *out << "RGB(" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ')';
}

} // namespace guizzoli

namespace guizzoli::testing {

// A gap is only remembered, and written once a later character needs it, so no underscore leads or
// trails: "RGB(0, 0, 255)" gives "RGB_0_0_255".
std::string PrintedParamName::sanitized(std::string_view printed) {
    std::string name;
    bool gap = false;
    for (const char c : printed) {
        // isalnum is undefined for a negative char, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

} // namespace guizzoli::testing
