#include "Milestones.h"
#include "RuleCheck.h"
#include "StormGenerators.h"
#include "StormWindow.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <iostream>

namespace guizzoli::storm {
namespace {

// However time, presses, buttons, menu items, level changes, resizes and message boxes
// interleave, the game keeps its rules after every event. A run that never reaches one of the
// outcomes the rules single out (each verdict, a record raised and one held, records cleared,
// every level played and scored) has not checked the rules on it, and fails too.
TEST(EventStorm, everyInterleavingKeepsTheRulesAndReachesEveryOutcome) {
    long events = 0;
    long storms = 0;
    Milestones reached;
    Milestones stormsReaching;
    const bool held =
        rc::check("no interleaving of the window's events breaks the game's rules", [&] {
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
                if (const auto fault = rules.afterEvent(storm.events[i], handled)) {
                    RC_FAIL("after event " + std::to_string(i + 1) + ", " +
                            describe(storm.events[i]) + ": " + *fault);
                }
            }
            ++storms;
            reached += rules.reached();
            for (Milestone milestone : allMilestones) {
                if (rules.reached().count(milestone) > 0) {
                    stormsReaching.reach(milestone);
                }
            }
        });
    ASSERT_TRUE(held) << "a storm broke the rules: RapidCheck prints the shortest such storm above";

    std::cout << "event storm: " << events << " events in " << storms << " storms reached\n";
    for (Milestone milestone : allMilestones) {
        std::cout << "  " << describe(milestone) << ": " << reached.count(milestone)
                  << " times, in " << stormsReaching.count(milestone) << " storms\n";
    }
    for (Milestone milestone : allMilestones) {
        EXPECT_GT(reached.count(milestone), 0)
            << "no storm reached " << describe(milestone) << ": the rules on it went unchecked";
    }
}

} // namespace
} // namespace guizzoli::storm
