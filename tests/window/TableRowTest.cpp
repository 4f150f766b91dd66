#include "Bindings.h"
#include "DesignedLayout.h"
#include "DesktopSounds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace guizzoli {
namespace {

// A value the window's tables hold no row for (a misspelt control, an event or a sound added to
// its enumeration but not to the table) is refused outright, never answered from past the end.
TEST(TableRow, aValueWithoutARowIsRefusedNotReadPastTheTable) {
    EXPECT_THROW(designedPlace("Cerchi"), std::out_of_range);
    EXPECT_THROW(handlerOf(static_cast<WindowEvent>(6)), std::out_of_range);
    EXPECT_THROW(soundThemeEventFor(static_cast<Sound>(3)), std::out_of_range);
    // And a value the table holds is found, not refused.
    EXPECT_EQ(designedPlace("Shape2"), QRect(135, 230, 30, 30));
    EXPECT_EQ(soundThemeEventFor(Sound::Beep).id, std::string_view("bell"));
}

} // namespace
} // namespace guizzoli
