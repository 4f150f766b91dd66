/*
 * Keeps a second account of the game beside the program's own and compares the two after each
 * event. afterEvent first brings the model up to date with starts, hits, records and the verdict
 * due, then compares the board, counters, draws, notifications and records with it, returning the
 * first mismatch as text. insideBox runs earlier, while a box is still open, and leaves its
 * finding in boxFault_ for afterEvent to return. Events must come one at a time and in order,
 * because playing_ and the two positions of what has been checked carry over from call to call.
 */
#include "RuleCheck.h"

#include "GamePrinters.h"
#include "PlayerColours.h"
#include "PlayerTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <variant>

namespace guizzoli::storm {

namespace {

using testing::Notification;
namespace expected = testing::expected;

/// What a level decides, as the rules give it.
struct LevelRule {
    Level level;
    // How many of Shape1 and Shape2 a game shows, without saying which of them.
    int decoys;
    int intervalMs;
    int pointsPerHit;
    // Reached when a game starts at this level; the one below it, when a left press lands on
    // Cerchio during such a game.
    Milestone game;
    Milestone hit;
};

// Each Level needs a row here, since ruleOf dereferences what it finds without testing for the
// end.
constexpr std::array levelRules{
    LevelRule{Level::Facile, 0, 1000, 10, Milestone::GameAtFacile, Milestone::HitAtFacile},
    LevelRule{Level::Medio, 0, 1000, 20, Milestone::GameAtMedio, Milestone::HitAtMedio},
    LevelRule{Level::Difficile, 2, 1000, 30, Milestone::GameAtDifficile, Milestone::HitAtDifficile},
    LevelRule{Level::Impossibile, 2, 500, 40, Milestone::GameAtImpossibile,
              Milestone::HitAtImpossibile},
};

const LevelRule& ruleOf(Level level) {
    return *std::find_if(levelRules.begin(), levelRules.end(),
                         [level](const LevelRule& rule) { return rule.level == level; });
}

/// The selector the player sees checked; the window keeps exactly one so.
Level selectedLevel(const testing::ScriptedBoard& board) {
    return std::find_if(levelRules.begin(), levelRules.end(),
                        [&board](const LevelRule& rule) { return board.checked(rule.level); })
        ->level;
}

constexpr std::array verdictOpenings{expected::bravo, expected::justMadeIt, expected::coffee,
                                     expected::faster};

// Four verdict texts are compared whole. The record texts carry a number after their opening, so
// only the prefix can be matched.
bool belongsToVerdict(std::string_view text) {
    return std::find(verdictOpenings.begin(), verdictOpenings.end(), text) !=
               verdictOpenings.end() ||
           text.starts_with(expected::hitsRecordPrefix) ||
           text.starts_with(expected::scoreRecordPrefix);
}

/// A counter's value, if its text is a plain decimal integer as the game writes them.
std::optional<std::int32_t> numberShown(const testing::ScriptedBoard& board, Counter counter) {
    const std::string text = board.text(counter);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12a" stops early and " 5" fails at once, as does a
    // number too large for 32 bits. The empty result differs from every number, so callers can
    // compare it directly and get a mismatch.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// True if the event's action is one of the listed types.
template <typename... Actions> bool holds(const Event& event) {
    return (std::holds_alternative<Actions>(event.action) || ...);
}

// One observable fact about the board, with the value it must have when idle and when playing. A
// row that repeats its actual value in a column can never count against that state.
struct StatePart {
    std::string_view name;
    bool actual;
    bool idle;
    bool playing;
};

// The member pointer picks the column, idle or playing, that the actual values are compared with.
template <std::size_t N>
int mismatches(const std::array<StatePart, N>& parts, bool StatePart::*expected) {
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [expected](const auto& part) {
        return part.actual != part.*expected;
    }));
}

// Names each mismatching part with its actual value, for example "Stop enabled no, caption empty
// no".
template <std::size_t N>
std::string listMismatches(const std::array<StatePart, N>& parts, bool StatePart::*expected) {
    std::string list;
    for (const StatePart& part : parts) {
        if (part.actual != part.*expected) {
            list += list.empty() ? "" : ", ";
            list += part.name;
            list += part.actual ? " yes" : " no";
        }
    }
    return list;
}

} // namespace

// Only references are kept, so the window must outlive this object. The window is const here, so
// connecting insideBox to its boxes is left to the caller.
RuleCheck::RuleCheck(const StormWindow& window) : board_(window.board()), game_(window.game()) {}

void RuleCheck::insideBox(std::string_view text) {
    // One event can open several boxes; the first fault is kept and later boxes are not examined
    // until afterEvent has collected it.
    if (boxFault_) {
        return;
    }
    std::optional<std::string> fault;
    if (belongsToVerdict(text)) {
        if (board_.timerEnabled()) {
            fault = "the timer runs";
        } else if (board_.circle(Circle::Cerchio).visible ||
                   board_.circle(Circle::Shape1).visible || board_.circle(Circle::Shape2).visible) {
            fault = "a circle is shown";
        }
    } else if (text == expected::leftButton || text == expected::lighterCircle ||
               text == expected::information) {
        // The model has not taken in the current event yet, but these boxes come with neither a
        // hit nor a start, so its counts still apply. The game may also have run out behind the
        // box, which is why an idle board passes and the timer decides whether Tempo's colour is
        // checked.
        if (!(fault = stateFault())) {
            fault = counterFault(board_.timerEnabled());
        }
    }
    // A box the rules do not have is named, beside the one they give, once the event is over.
    if (fault) {
        boxFault_ = "behind the box " + inQuotes(text) + ": " + *fault;
    }
}

// The order matters: hits, starts and cleared records are entered before judge uses them, and the
// checked positions move on only after every comparison has read them. Faults are tried from the
// most basic to the most detailed, and only the first is returned.
std::optional<std::string> RuleCheck::afterEvent(const Event& event, const Handled& handled) {
    // Both Inizia and the menu's Inizia1 start a game; the menu's Stop1 ends any game as Stop
    // does, but clears both records first.
    const bool started = handled.taken && holds<IniziaButton, MenuInizia>(event);
    const bool cleared = handled.taken && holds<MenuStop>(event);
    const bool stopped = handled.taken && holds<StopButton>(event);
    const bool wasPlaying = playing_;

    std::vector<Heard> due;
    // An empty `pressed` equals no circle, and only a Press event fills it in, so the std::get
    // below cannot throw.
    if (handled.pressed == Circle::Cerchio) {
        const auto& press = std::get<Press>(event.action);
        if (press.button == MouseButton::Left) {
            ++hits_;
            reached_.reach(ruleOf(startLevel_).hit);
        } else {
            due.push_back({Sound::Beep, std::string(expected::leftButton)});
        }
    } else if (handled.pressed) {
        due.push_back({Sound::Beep, std::string(expected::lighterCircle)});
    }
    if (holds<MenuInformazioni>(event)) {
        due.push_back({Sound::Tada, std::string(expected::information)});
    }
    if (started) {
        // starts_ and startLevel_ must be set before stateFault and counterFault run, as both
        // measure the board against them.
        ++starts_;
        // The selectors are disabled once a game runs, so the one checked now is its level.
        startLevel_ = selectedLevel(board_);
        hits_ = 0;
        reached_.reach(ruleOf(startLevel_).game);
    }
    if (cleared) {
        if (recordHits_ > 0 || recordScore_ > 0) {
            reached_.reach(Milestone::RecordsCleared);
        }
        // Zeroing comes before the verdict, so a game ended by Stop1 is measured against nothing:
        // 22 hits after a record of 25 are announced as a new record.
        recordHits_ = 0;
        recordScore_ = 0;
    }

    const std::optional<std::string> brokenState = stateFault();
    // A broken board counts as not playing. The verdict this may add to `due` is never compared,
    // because brokenState is returned before the notifications are looked at.
    const bool nowPlaying = !brokenState && board_.timerEnabled();
    // Inizia1 during a game leaves the board playing before and after the event, so the abandoned
    // game gets no verdict.
    const bool ended = wasPlaying && !nowPlaying;
    // Stop1 while idle judges the last game again, once there has been one.
    if (ended || (cleared && !wasPlaying && starts_ > 0)) {
        judge(due);
    }
    // Time can pass in three ways: a wait, a tick taken by a running timer, or a box held open.
    // The last must be worked out before notificationsChecked_ moves on, since newBoxOpened counts
    // from there.
    const bool timePassed = (holds<Wait>(event) && std::get<Wait>(event.action).milliseconds > 0) ||
                            (holds<Tick>(event) && handled.taken) ||
                            (newBoxOpened() && event.boxMilliseconds > 0);

    std::optional<std::string> fault = std::move(boxFault_);
    // Moving from an optional leaves it engaged; without this reset insideBox would skip every box
    // of the following events.
    boxFault_.reset();
    if (!fault && board_.openBoxes() != 0) {
        fault = "a message box is still open";
    }
    if (!fault) {
        fault = brokenState;
    }
    if (!fault && started && !nowPlaying) {
        fault = "no game began";
    }
    if (!fault && !started && nowPlaying && !wasPlaying) {
        fault = "a game began with neither Inizia nor the menu's Inizia1";
    }
    if (!fault && (stopped || cleared) && nowPlaying) {
        fault = "the game goes on";
    }
    // Without Stop or Stop1 a game can end only by running out, which takes time and leaves Tempo
    // at 0. A stopped game may leave Tempo at any value counterFault allows.
    if (!fault && ended && !stopped && !cleared) {
        if (!timePassed) {
            fault = "the game ended with no time passing";
        } else if (board_.text(Counter::Tempo) != "0") {
            fault = "the game ran out with Tempo at " + inQuotes(board_.text(Counter::Tempo));
        }
    }
    if (!fault) {
        fault = counterFault(nowPlaying);
    }
    if (!fault) {
        fault = drawFault();
    }
    if (!fault) {
        fault = notificationFault(due);
    }
    if (!fault) {
        fault = recordFault();
    }

    // These move on even when a fault is returned, so a later call would judge only its own event.
    playing_ = nowPlaying;
    drawsChecked_ = board_.draws().size();
    notificationsChecked_ = board_.notifications().size();
    return fault;
}

// The order of the entries is part of the rule, as notificationFault compares them in sequence.
// With records of 25 hits and 500 points, 22 hits at Difficile make 660 points: the bravo box is
// followed by the score record alone, and the hits record stays at 25.
void RuleCheck::judge(std::vector<Heard>& due) {
    const std::int32_t score = hits_ * ruleOf(startLevel_).pointsPerHit;
    if (hits_ > 20) {
        reached_.reach(Milestone::GameWon);
        due.push_back({Sound::Tada, std::string(expected::bravo)});
        if (hits_ > recordHits_) {
            // A first record, or one set just after clearing, does not count as raised.
            if (recordHits_ > 0) {
                reached_.reach(Milestone::HitsRecordRaised);
            }
            due.push_back({Sound::Tada, std::string(expected::hitsRecordPrefix) +
                                            std::to_string(hits_) +
                                            std::string(expected::hitsRecordSuffix)});
            recordHits_ = hits_;
        } else {
            reached_.reach(Milestone::HitsRecordHeld);
        }
        // Judged apart from the hits, because a harder level can beat the points with fewer hits.
        // Equalling a record does not beat it.
        if (score > recordScore_) {
            due.push_back({Sound::Tada, std::string(expected::scoreRecordPrefix) +
                                            std::to_string(score) +
                                            std::string(expected::scoreRecordSuffix)});
            recordScore_ = score;
        }
    } else if (hits_ == 20) {
        reached_.reach(Milestone::TwentyHits);
        due.push_back({Sound::Beep, std::string(expected::justMadeIt)});
    } else if (hits_ <= 5) {
        reached_.reach(Milestone::FiveHitsOrFewer);
        due.push_back({Sound::Beep, std::string(expected::coffee)});
    } else {
        // What is left here is 6 to 19 hits.
        reached_.reach(Milestone::SixToNineteenHits);
        due.push_back({Sound::Chord, std::string(expected::faster)});
    }
}

// Accepts a board that matches the idle column or the playing column completely; any mixture is a
// fault. The level's decoys and interval are compared only once the board matches playing.
std::optional<std::string> RuleCheck::stateFault() const {
    const LevelRule& level = ruleOf(startLevel_);
    // The size is spelled out, so it has to change with the rows: with too few, the rest would be
    // blank rows that match both states. A caption that is neither the invitation nor empty fails
    // both columns.
    const std::array<StatePart, 13> parts{{
        {"Cerchio shown", board_.circle(Circle::Cerchio).visible, false, true},
        // How many decoys a game shows is its level's, checked below.
        {"Shape1 shown", board_.circle(Circle::Shape1).visible, false,
         board_.circle(Circle::Shape1).visible},
        {"Shape2 shown", board_.circle(Circle::Shape2).visible, false,
         board_.circle(Circle::Shape2).visible},
        {"timer running", board_.timerEnabled(), false, true},
        {"Inizia enabled", board_.enabled(Button::Inizia), true, false},
        {"Stop enabled", board_.enabled(Button::Stop), false, true},
        {"Facile enabled", board_.enabled(Level::Facile), true, false},
        {"Medio enabled", board_.enabled(Level::Medio), true, false},
        {"Difficile enabled", board_.enabled(Level::Difficile), true, false},
        {"Impossibile enabled", board_.enabled(Level::Impossibile), true, false},
        {"invitation shown", board_.areaCaption() == expected::invitation, true, false},
        {"caption empty", board_.areaCaption().empty(), false, true},
        {"Tempo blue", board_.fontColor(Counter::Tempo) == expected::blue, true, false},
    }};
    const int notIdle = mismatches(parts, &StatePart::idle);
    const int notPlaying = mismatches(parts, &StatePart::playing);
    const int decoys = (board_.circle(Circle::Shape1).visible ? 1 : 0) +
                       (board_.circle(Circle::Shape2).visible ? 1 : 0);
    if (notPlaying == 0 && decoys != level.decoys) {
        return "a game at " + std::string(nameOf(level.level)) + " shows " +
               std::to_string(decoys) + " decoys where the level gives " +
               std::to_string(level.decoys);
    }
    if (notPlaying == 0 && board_.timerInterval() != level.intervalMs) {
        return "playing at " + std::string(nameOf(level.level)) + " with the timer every " +
               std::to_string(board_.timerInterval()) + " ms where the level gives " +
               std::to_string(level.intervalMs) + " ms";
    }
    if (notIdle == 0 || notPlaying == 0) {
        return std::nullopt;
    }
    // Describes the board against the state it is nearer to, with a tie going to playing. A Facile
    // game whose Stop stayed disabled differs from idle in 10 parts and from playing in 1, so the
    // text reads "not playing for Stop enabled no".
    return "the board is neither idle nor playing at " + std::string(nameOf(level.level)) + "; " +
           (notIdle < notPlaying ? "not idle for " + listMismatches(parts, &StatePart::idle)
                                 : "not playing for " + listMismatches(parts, &StatePart::playing));
}

std::optional<std::string> RuleCheck::counterFault(bool playing) const {
    const auto tempo = numberShown(board_, Counter::Tempo);
    if (!tempo || *tempo < 0 || *tempo > 20) {
        return "Tempo shows " + inQuotes(board_.text(Counter::Tempo));
    }
    // The colour follows the number only during a game; stateFault holds the idle colour to blue.
    if (playing && board_.fontColor(Counter::Tempo) != expected::tempoColour(*tempo)) {
        // The leading colons select GoogleTest's namespace rather than the project's own
        // `testing`.
        return "Tempo shows " + std::to_string(*tempo) + " in " +
               ::testing::PrintToString(board_.fontColor(Counter::Tempo)) +
               " where the rules give " + ::testing::PrintToString(expected::tempoColour(*tempo));
    }
    if (numberShown(board_, Counter::Tentativi) != starts_) {
        return "Tentativi shows " + inQuotes(board_.text(Counter::Tentativi)) + " after " +
               std::to_string(starts_) + " games started";
    }
    // Points follow the level of the last game started, not the selector, which may change once
    // the game is over. Seven hits at Difficile must show 210 even if Facile is then selected.
    const std::int32_t points = ruleOf(startLevel_).pointsPerHit;
    if (numberShown(board_, Counter::Centri) != hits_ ||
        numberShown(board_, Counter::Punteggio) != hits_ * points) {
        return "Centri shows " + inQuotes(board_.text(Counter::Centri)) + " and Punteggio " +
               inQuotes(board_.text(Counter::Punteggio)) + " after " + std::to_string(hits_) +
               (hits_ == 1 ? " hit at " : " hits at ") + std::string(nameOf(startLevel_)) + ", " +
               std::to_string(points) + " points a hit";
    }
    // As loaded, Centri is blue; each game's start turns it red.
    const TColor centri = starts_ == 0 ? expected::blue : expected::centriColour(hits_);
    if (board_.fontColor(Counter::Centri) != centri) {
        return "Centri shows " + std::to_string(hits_) + " in " +
               ::testing::PrintToString(board_.fontColor(Counter::Centri)) +
               " where the rules give " + ::testing::PrintToString(centri);
    }
    const std::int32_t contaTick = game_.variables().ContaTick;
    // Either value passes; which of the two it should be is not predicted.
    if (contaTick != 0 && contaTick != 1) {
        return "ContaTick is " + std::to_string(contaTick) + " between ticks";
    }
    return std::nullopt;
}

std::optional<std::string> RuleCheck::drawFault() const {
    const auto& draws = board_.draws();
    // The area cannot change within an event, and every placement draws its top, then its left.
    const auto& square = board_.circle(Circle::Cerchio);
    for (std::size_t k = drawsChecked_; k < draws.size(); ++k) {
        // Parity is counted from the very first draw, so this relies on the board keeping its
        // whole list of draws.
        const bool top = k % 2 == 0;
        const int room =
            top ? board_.areaHeight() - square.height : board_.areaWidth() - square.width;
        const auto [n, value] = draws[k];
        // With room for 300 positions a draw must give 0 to 299. With no room the only value
        // allowed is 0, and the range asked for must still equal the difference, even a negative
        // one.
        const bool inRange = room <= 0 ? value == 0 : value >= 0 && value < room;
        if (n != room || !inRange) {
            return std::string(top ? "a top" : "a left") + " drew " + std::to_string(value) +
                   " of " + std::to_string(n) + " in a " + std::to_string(board_.areaWidth()) +
                   'x' + std::to_string(board_.areaHeight()) + " play area";
        }
    }
    return std::nullopt;
}

// Each entry of `due` becomes a sound followed by its box. The comparison is exact, so a missing,
// extra or reordered notification is a fault, as is any at all when nothing is due.
std::optional<std::string> RuleCheck::notificationFault(const std::vector<Heard>& due) const {
    std::vector<Notification> expected;
    for (const Heard& heard : due) {
        expected.push_back(testing::heard(heard.sound));
        expected.push_back(testing::box(heard.text));
    }
    const auto& notifications = board_.notifications();
    const std::vector<Notification> actual(notifications.begin() +
                                               static_cast<std::ptrdiff_t>(notificationsChecked_),
                                           notifications.end());
    if (actual == expected) {
        return std::nullopt;
    }
    const auto list = [](const std::vector<Notification>& heard) {
        std::ostringstream out;
        out << '[';
        for (std::size_t k = 0; k < heard.size(); ++k) {
            out << (k == 0 ? "" : ", ") << heard[k];
        }
        out << ']';
        return out.str();
    };
    return "the player got " + list(actual) + " where the rules give " + list(expected);
}

// Compares the game's own variables, after judge has raised the model's records for this event.
std::optional<std::string> RuleCheck::recordFault() const {
    const UnitVariables& unit = game_.variables();
    if (unit.RecordCentri != recordHits_ || unit.RecordPunteggio != recordScore_) {
        return "the records are " + std::to_string(unit.RecordCentri) + " hits and " +
               std::to_string(unit.RecordPunteggio) + " points where the rules make them " +
               std::to_string(recordHits_) + " and " + std::to_string(recordScore_);
    }
    return std::nullopt;
}

// Looks only at what arrived since the last afterEvent.
bool RuleCheck::newBoxOpened() const {
    const auto& notifications = board_.notifications();
    return std::any_of(notifications.begin() + static_cast<std::ptrdiff_t>(notificationsChecked_),
                       notifications.end(), [](const Notification& notification) {
                           return notification.kind == Notification::Kind::Box;
                       });
}

} // namespace guizzoli::storm
