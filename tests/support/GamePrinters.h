#pragma once

#include "Colors.h"
#include "Elements.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

/// How the game's values read in test names and failures: by their names, and a colour as its
/// RGB triple, instead of gtest's dump of raw bytes.
namespace guizzoli {

std::string_view nameOf(Level level);
std::string_view nameOf(MouseButton button);
std::string_view nameOf(Counter counter);
std::string_view nameOf(Circle circle);
std::string_view nameOf(Sound sound);

void PrintTo(Level level, std::ostream* out);
void PrintTo(MouseButton button, std::ostream* out);
void PrintTo(Counter counter, std::ostream* out);
void PrintTo(Circle circle, std::ostream* out);
void PrintTo(Sound sound, std::ostream* out);
/// As "RGB(0, 0, 255)".
void PrintTo(TColor color, std::ostream* out);

} // namespace guizzoli

namespace guizzoli::testing {

/// Names each case of a parameterised suite after what its parameter prints, every run of other
/// characters turned into one underscore, as gtest allows in a name.
struct PrintedParamName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return sanitized(::testing::PrintToString(info.param));
    }

    static std::string sanitized(std::string_view printed);
};

} // namespace guizzoli::testing
