#include "RuleCheck.h"
#include "StormGenerators.h"
#include "StormWindow.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <iostream>

namespace guizzoli::storm {
namespace {

// However time, presses, buttons, menu items, level changes, resizes and message boxes
// interleave, the board stays whole, the counters agree and every ended game is judged once.
TEST(EventStorm, noInterleavingBreaksTheRules) {
    long events = 0;
    long storms = 0;
    long judged = 0;
    long won = 0;
    const bool held = rc::check("an event storm keeps the game's rules", [&] {
        const Storm storm = *genStorm();
        StormWindow window;
        RuleCheck rules(window);
        window.watchBoxes([&rules](std::string_view text) { rules.insideBox(text); });
        for (std::size_t i = 0; i < storm.events.size(); ++i) {
            const Handled handled = window.handle(storm.events[i]);
            if (handled.windowClosed) {
                break;
            }
            ++events;
            if (const auto fault = rules.afterEvent(handled)) {
                RC_FAIL("after event " + std::to_string(i + 1) + ", " + describe(storm.events[i]) +
                        ": " + *fault);
            }
        }
        ++storms;
        judged += rules.gamesJudged();
        won += rules.gamesWon();
    });
    if (held) {
        std::cout << "event storm: " << events << " events in " << storms << " storms; " << judged
                  << " games judged, " << won << " of them won\n";
    }
    EXPECT_TRUE(held);
}

} // namespace
} // namespace guizzoli::storm
