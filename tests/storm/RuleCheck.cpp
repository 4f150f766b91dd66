#include "RuleCheck.h"

#include "LevelTable.h"
#include "Texts.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace guizzoli::storm {

namespace {

using testing::Notification;

constexpr std::array verdictOpenings{texts::bravo, texts::justMadeIt, texts::coffee, texts::faster};

bool opensVerdict(std::string_view text) {
    return std::find(verdictOpenings.begin(), verdictOpenings.end(), text) != verdictOpenings.end();
}

/// The verdict's first box for a game of this many hits; more than 20 is a win.
std::string_view verdictFor(std::int32_t hits) {
    if (hits > 20) {
        return texts::bravo;
    }
    if (hits == 20) {
        return texts::justMadeIt;
    }
    return hits <= 5 ? texts::coffee : texts::faster;
}

bool belongsToVerdict(std::string_view text) {
    return opensVerdict(text) || text.starts_with(texts::hitsRecordPrefix) ||
           text.starts_with(texts::scoreRecordPrefix);
}

const LevelRow& rowOf(Level level) {
    return *std::find_if(levelTable.begin(), levelTable.end(),
                         [level](const LevelRow& row) { return row.selector == level; });
}

Level selectedLevel(const testing::ScriptedBoard& board) {
    return std::find_if(levelTable.begin(), levelTable.end(),
                        [&board](const LevelRow& row) { return board.checked(row.selector); })
        ->selector;
}

/// A counter's value, if its text is a plain decimal integer as the game writes them.
std::optional<std::int32_t> numberShown(const testing::ScriptedBoard& board, Counter counter) {
    const std::string text = board.text(counter);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

struct StatePart {
    std::string_view name;
    bool actual;
    bool idle;
    bool playing;
};

template <std::size_t N>
int mismatches(const std::array<StatePart, N>& parts, bool StatePart::*expected) {
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [expected](const auto& part) {
        return part.actual != part.*expected;
    }));
}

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

RuleCheck::RuleCheck(const StormWindow& window) : board_(window.board()), game_(window.game()) {}

void RuleCheck::insideBox(std::string_view text) {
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
    } else if (!(fault = stateFault())) {
        fault = counterFault();
    }
    if (fault) {
        boxFault_ = "behind the box " + quoted(std::string(text)) + ": " + *fault;
    }
}

std::optional<std::string> RuleCheck::afterEvent(const Handled& handled) {
    if (handled.gameStarted) {
        ++starts_;
        startLevel_ = selectedLevel(board_);
    }
    const std::optional<std::string> brokenState = stateFault();
    Outcome outcome{playing_, !brokenState && board_.timerEnabled(), 0, false};
    if (board_.notifications().size() > notificationsChecked_) {
        for (std::string_view opening : verdictOpenings) {
            outcome.verdicts += newBoxesShowing(opening);
        }
        outcome.won = outcome.verdicts > 0 && verdictFor(hitsShown()) == texts::bravo;
    }

    std::optional<std::string> fault = std::move(boxFault_);
    boxFault_.reset();
    if (!fault && board_.openBoxes() != 0) {
        fault = "a message box is still open";
    }
    if (!fault) {
        fault = brokenState;
    }
    if (!fault) {
        fault = counterFault();
    }
    if (!fault) {
        fault = drawFault();
    }
    if (!fault) {
        fault = notificationFault();
    }
    if (!fault) {
        fault = verdictFault(handled, outcome);
    }
    if (!fault) {
        fault = recordFault(handled, outcome);
    }

    playing_ = outcome.nowPlaying;
    verdicts_ += outcome.verdicts;
    wins_ += outcome.won ? 1 : 0;
    recordCentri_ = game_.variables().RecordCentri;
    recordPunteggio_ = game_.variables().RecordPunteggio;
    drawsChecked_ = board_.draws().size();
    notificationsChecked_ = board_.notifications().size();
    return fault;
}

std::optional<std::string> RuleCheck::stateFault() const {
    const bool decoys = rowOf(startLevel_).circles.cerchiAttivi;
    const std::array<StatePart, 13> parts{{
        {"Cerchio shown", board_.circle(Circle::Cerchio).visible, false, true},
        {"Shape1 shown", board_.circle(Circle::Shape1).visible, false, decoys},
        {"Shape2 shown", board_.circle(Circle::Shape2).visible, false, decoys},
        {"timer running", board_.timerEnabled(), false, true},
        {"Inizia enabled", board_.enabled(Button::Inizia), true, false},
        {"Stop enabled", board_.enabled(Button::Stop), false, true},
        {"Facile enabled", board_.enabled(Level::Facile), true, false},
        {"Medio enabled", board_.enabled(Level::Medio), true, false},
        {"Difficile enabled", board_.enabled(Level::Difficile), true, false},
        {"Impossibile enabled", board_.enabled(Level::Impossibile), true, false},
        {"invitation shown", board_.areaCaption() == texts::invitation, true, false},
        {"caption empty", board_.areaCaption().empty(), false, true},
        {"Tempo blue", board_.fontColor(Counter::Tempo) == clBlue, true, false},
    }};
    const int notIdle = mismatches(parts, &StatePart::idle);
    const int notPlaying = mismatches(parts, &StatePart::playing);
    if (notPlaying == 0 && board_.timerInterval() != rowOf(startLevel_).intervalMs) {
        return "playing with a timer interval of " + std::to_string(board_.timerInterval()) + " ms";
    }
    if (notIdle == 0 || notPlaying == 0) {
        return std::nullopt;
    }
    return "the board is neither idle nor playing; " +
           (notIdle < notPlaying ? "not idle for " + listMismatches(parts, &StatePart::idle)
                                 : "not playing for " + listMismatches(parts, &StatePart::playing));
}

std::optional<std::string> RuleCheck::counterFault() const {
    const auto tempo = numberShown(board_, Counter::Tempo);
    if (!tempo || *tempo < 0 || *tempo > 20) {
        return "Tempo shows " + quoted(board_.text(Counter::Tempo));
    }
    const auto tentativi = numberShown(board_, Counter::Tentativi);
    if (tentativi != starts_) {
        return "Tentativi shows " + quoted(board_.text(Counter::Tentativi)) + " after " +
               std::to_string(starts_) + " starts";
    }
    const auto centri = numberShown(board_, Counter::Centri);
    const auto punteggio = numberShown(board_, Counter::Punteggio);
    const int pointsPerHit = starts_ == 0 ? 0 : rowOf(startLevel_).pointsPerHit;
    if (!centri || !punteggio || *centri < 0 || *punteggio != *centri * pointsPerHit) {
        return "Centri " + quoted(board_.text(Counter::Centri)) + " and Punteggio " +
               quoted(board_.text(Counter::Punteggio)) + " after a start at " +
               std::to_string(pointsPerHit) + " points a hit";
    }
    const std::int32_t contaTick = game_.variables().ContaTick;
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
        const bool top = k % 2 == 0;
        const int room =
            top ? board_.areaHeight() - square.height : board_.areaWidth() - square.width;
        const auto [n, value] = draws[k];
        const bool inRange = room <= 0 ? value == 0 : value >= 0 && value < room;
        if (n != room || !inRange) {
            return std::string(top ? "a top" : "a left") + " drew " + std::to_string(value) +
                   " of " + std::to_string(n) + " in a " + std::to_string(board_.areaWidth()) +
                   'x' + std::to_string(board_.areaHeight()) + " play area";
        }
    }
    return std::nullopt;
}

std::optional<std::string> RuleCheck::notificationFault() const {
    const auto& notifications = board_.notifications();
    for (std::size_t k = notificationsChecked_; k < notifications.size(); ++k) {
        const bool afterSound = k > 0 && notifications[k - 1].kind != Notification::Kind::Box;
        if (notifications[k].kind == Notification::Kind::Box && !afterSound) {
            return "the box " + quoted(notifications[k].text) + " came without a sound";
        }
    }
    return std::nullopt;
}

std::optional<std::string> RuleCheck::verdictFault(const Handled& handled,
                                                   const Outcome& outcome) const {
    const bool gameEnded = outcome.wasPlaying && !outcome.nowPlaying;
    // Stop1 while idle judges the last game's displays again, once there has been a game.
    const bool judgedAgain = handled.recordsReset && !outcome.wasPlaying && starts_ > 0;
    const int due = gameEnded || judgedAgain ? 1 : 0;
    if (outcome.verdicts != due) {
        return std::to_string(outcome.verdicts) + " verdicts where " + std::to_string(due) +
               " was due";
    }
    const std::string_view deserved = verdictFor(hitsShown());
    if (due == 1 && newBoxesShowing(deserved) != 1) {
        return "the verdict on " + board_.text(Counter::Centri) + " hits was not " +
               quoted(std::string(deserved));
    }
    return std::nullopt;
}

std::optional<std::string> RuleCheck::recordFault(const Handled& handled,
                                                  const Outcome& outcome) const {
    const auto rule = [&](std::string_view name, std::int32_t now, std::int32_t before,
                          Counter shown) -> std::optional<std::string> {
        const std::int32_t base = handled.recordsReset ? 0 : before;
        if (now == base || (outcome.won && now > base && numberShown(board_, shown) == now)) {
            return std::nullopt;
        }
        return std::string(name) + " went from " + std::to_string(before) + " to " +
               std::to_string(now) + (outcome.won ? " in a won game" : " without a win");
    };
    const UnitVariables& unit = game_.variables();
    if (auto fault = rule("RecordCentri", unit.RecordCentri, recordCentri_, Counter::Centri)) {
        return fault;
    }
    return rule("RecordPunteggio", unit.RecordPunteggio, recordPunteggio_, Counter::Punteggio);
}

std::int32_t RuleCheck::hitsShown() const {
    return numberShown(board_, Counter::Centri).value_or(0);
}

int RuleCheck::newBoxesShowing(std::string_view text) const {
    const auto& notifications = board_.notifications();
    return static_cast<int>(std::count_if(
        notifications.begin() + static_cast<std::ptrdiff_t>(notificationsChecked_),
        notifications.end(), [text](const Notification& notification) {
            return notification.kind == Notification::Kind::Box && notification.text == text;
        }));
}

} // namespace guizzoli::storm
