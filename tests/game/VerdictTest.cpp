/*
 * Plays games through the GameTest fixture and compares the sounds and message boxes that follow
 * with an exact, ordered list. Some tests also read the record fields through unit(). Points per
 * hit depend on the level: 10 at Facile, 20 at Medio, 30 at Difficile and 40 at Impossibile, and
 * the expected scores follow from that. Where an earlier game only sets the scene, its
 * notifications are forgotten first, so the list covers the last step alone.
 */
#include "GameFixture.h"

namespace guizzoli::testing {
namespace {

using Notifications = std::vector<Notification>;

// The number comes in as text, so a table spells out exactly what the player reads. The pieces
// become std::string first because a string and a string_view have no common + here.
Notification hitsRecord(std::string_view hits) {
    return box(std::string(expected::hitsRecordPrefix) + std::string(hits) +
               std::string(expected::hitsRecordSuffix));
}
Notification scoreRecord(std::string_view score) {
    return box(std::string(expected::scoreRecordPrefix) + std::string(score) +
               std::string(expected::scoreRecordSuffix));
}
// Defined above the tables that use it, since objects in one file are initialised from top to
// bottom.
const Notification tada = heard(Sound::Tada);

struct VerdictCase {
    int hits;
    Notifications heard;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
    *out << c.hits << " hits";
}

// The cases sit on both edges of each band: 0 and 5, 6 and 19, 20 alone, then 21 as the first win.
class VerdictByHits : public GameTest, public ::testing::WithParamInterface<VerdictCase> {};

// Each band of hits gets its own sound, started just before its box.
TEST_P(VerdictByHits, soundsThenShowsItsMessages) {
    playAndStop(Level::Medio, GetParam().hits);
    EXPECT_EQ(board.notifications(), GetParam().heard);
}

// Test names come from the hit count, such as "21hits", so two cases with equal hits would clash.
// At 21 hits both records still stand at 0, hence three sound and box pairs; 21 x 20 gives 420
// points.
INSTANTIATE_TEST_SUITE_P(
    Bands, VerdictByHits,
    ::testing::Values(
        VerdictCase{0,
                    {heard(Sound::Beep),
                     box("Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!")}},
        VerdictCase{5,
                    {heard(Sound::Beep),
                     box("Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!")}},
        VerdictCase{6, {heard(Sound::Chord), box("Devi essere più veloce; ritenta")}},
        VerdictCase{19, {heard(Sound::Chord), box("Devi essere più veloce; ritenta")}},
        VerdictCase{20, {heard(Sound::Beep), box("Per questa volta ce l'hai fatta !!!")}},
        VerdictCase{21,
                    {heard(Sound::Tada), box("Bravo !!!"), heard(Sound::Tada),
                     box("Hai realizzato il nuovo record di centri: 21 centri"), heard(Sound::Tada),
                     box("Hai realizzato il nuovo punteggio: 420 punti")}}),
    [](const auto& param) { return std::to_string(param.param.hits) + "hits"; });

// Only a won game raises the records; 20 hits leave them as they were.
TEST_F(GameTest, onlyAWinRaisesTheRecords) {
    // These 20 hits are worth 800 points. Had they been recorded, the 420 of the next game could
    // not become the score record.
    playAndStop(Level::Impossibile, 20);
    EXPECT_EQ(unit().RecordCentri, 0);
    EXPECT_EQ(unit().RecordPunteggio, 0);
    playAndStop(Level::Medio, 21);
    EXPECT_EQ(unit().RecordCentri, 21);
    EXPECT_EQ(unit().RecordPunteggio, 420);
}

struct RecordCase {
    const char* name;
    Level level;
    int hits;
    Notifications heard; ///< after a first win of 22 hits at Difficile (660 points)
};

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name << ": " << c.hits << " hits at " << ::testing::PrintToString(c.level);
}

// The first win leaves records of 22 hits and 660 points. Against them, 23 hits at Facile beat the
// hits but score only 230, while 22 at Impossibile tie the hits and score 880.
class RecordsAfterAWin : public GameTest, public ::testing::WithParamInterface<RecordCase> {};

// Records need strictly more: equal hits at a higher level announce only the score.
TEST_P(RecordsAfterAWin, announceOnlyWhatIsStrictlyBetter) {
    playAndStop(Level::Difficile, 22);
    board.forgetNotifications();
    playAndStop(GetParam().level, GetParam().hits);
    EXPECT_EQ(board.notifications(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsAfterAWin,
    ::testing::Values(
        RecordCase{"sameHitsSameLevel", Level::Difficile, 22, {tada, box("Bravo !!!")}},
        RecordCase{"sameHitsHigherLevel",
                   Level::Impossibile,
                   22,
                   {tada, box("Bravo !!!"), tada, scoreRecord("880")}},
        RecordCase{"moreHitsLowerScore",
                   Level::Facile,
                   23,
                   {tada, box("Bravo !!!"), tada, hitsRecord("23")}},
        RecordCase{"fewerHits", Level::Difficile, 21, {tada, box("Bravo !!!")}},
        RecordCase{"more of both",
                   Level::Impossibile,
                   30,
                   {tada, box("Bravo !!!"), tada, hitsRecord("30"), tada, scoreRecord("1200")}}),
    [](const auto& param) {
        std::string name = param.param.name;
        // GoogleTest accepts no spaces in parameter names, so "more of both" becomes "moreofboth".
        std::erase(name, ' ');
        return name;
    });

// The menu's stop item after a won game judges the displays again, against records just reset.
TEST_F(GameTest, menuStopAfterAWinAnnouncesBothRecordsAgain) {
    playAndStop(Level::Medio, 25);
    board.forgetNotifications();
    // The displays still show 25 hits and 500 points, equal to the records that game set. Without
    // the reset, neither would be strictly better and only "Bravo !!!" would appear.
    game.FormCreate();
    EXPECT_EQ(board.notifications(), (Notifications{tada, box("Bravo !!!"), tada, hitsRecord("25"),
                                                    tada, scoreRecord("500")}));
    expectIdle();
}

// The menu's stop item during a game resets the records first, so a win always sets both.
TEST_F(GameTest, menuStopDuringAWinSetsBothRecords) {
    // Sets high records of 40 hits and 1600 points, which 21 hits at Facile could not beat unless
    // they were cleared first.
    playAndStop(Level::Impossibile, 40);
    startGame(Level::Facile);
    hit(21);
    board.forgetNotifications();
    game.FormCreate();
    EXPECT_EQ(board.notifications(), (Notifications{tada, box("Bravo !!!"), tada, hitsRecord("21"),
                                                    tada, scoreRecord("210")}));
    EXPECT_EQ(unit().RecordCentri, 21);
    EXPECT_EQ(unit().RecordPunteggio, 210);
}

// The stop button judges against the records kept so far.
TEST_F(GameTest, stopButtonKeepsTheRecords) {
    playAndStop(Level::Impossibile, 40);
    board.forgetNotifications();
    playAndStop(Level::Facile, 21);
    // 21 hits and 210 points beat neither 40 nor 1600, so the win is praised without a record box.
    EXPECT_EQ(board.notifications(), (Notifications{tada, box("Bravo !!!")}));
    EXPECT_EQ(unit().RecordCentri, 40);
}

} // namespace
} // namespace guizzoli::testing
