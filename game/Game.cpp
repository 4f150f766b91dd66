/*
 * Runs a timed hit-the-circle game entirely through the Board interface. Starting a game resets
 * the displays, counts an attempt and enables the timer; ticks lower Tempo, and left presses on
 * the target raise Centri and recompute Punteggio. Later steps read back the text that earlier
 * ones wrote, so the order of writes matters. A tick that finds the countdown at 0, or a stop,
 * leads to Fine, which hides the circles, stops the timer and awaits Bravura's verdict before it
 * re-enables the start button.
 */
#include "Game.h"

#include "LevelTable.h"
#include "Texts.h"

#include <array>
#include <charconv>
#include <limits>

namespace guizzoli {

namespace {

constexpr std::array allCircles{Circle::Cerchio, Circle::Shape1, Circle::Shape2};
constexpr int winningHits = 21;
constexpr int countdownStart = 20;
/// With movement on, the circles jump every this many ticks, counted afresh after each press.
constexpr int ticksPerJump = 2;

// The range is half-open so that neighbouring bands can share a bound: in tempoBands 14 is lime
// and 13 yellow.
struct ColorBand {
    std::int32_t from; ///< inclusive
    std::int32_t upTo; ///< exclusive
    TColor color;
};

// The countdown leaves its start alone: only a fresh game shows it, in lime.
constexpr std::array tempoBands{
    ColorBand{14, countdownStart, clLime},
    ColorBand{7, 14, clYellow},
    ColorBand{std::numeric_limits<std::int32_t>::min(), 7, clRed},
};

constexpr std::array centriBands{
    ColorBand{winningHits, std::numeric_limits<std::int32_t>::max(), clLime},
    ColorBand{20, winningHits, clYellow},
    ColorBand{std::numeric_limits<std::int32_t>::min(), 20, clRed},
};

/// A verdict for a game that was not won.
struct VerdictBand {
    std::int32_t from;
    std::int32_t upTo;
    Sound sound;
    std::string_view text;
};

// Bravura deals with wins before looking here, so the bands end below winningHits: 20 hits beep,
// 19 sound the chord.
constexpr std::array lostGameVerdicts{
    VerdictBand{20, winningHits, Sound::Beep, texts::justMadeIt},
    VerdictBand{6, 20, Sound::Chord, texts::faster},
    VerdictBand{std::numeric_limits<std::int32_t>::min(), 6, Sound::Beep, texts::coffee},
};

template <typename Band, std::size_t N>
const Band* bandOf(const std::array<Band, N>& bands, std::int32_t value) {
    for (const Band& band : bands) {
        if (value >= band.from && value < band.upTo) {
            return &band;
        }
    }
    return nullptr;
}

// The first checked row in table order; null when none is checked, and callers then keep the
// earlier settings or score.
const LevelRow* selectedLevel(const Board& board) {
    for (const LevelRow& row : levelTable) {
        if (board.checked(row.selector)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

// Text that does not start with a number, or holds one too large for 32 bits, gives 0, as
// from_chars writes `result` only on success.
std::int32_t Game::value(Counter counter) const {
    const std::string text = board_.text(counter);
    std::int32_t result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

void Game::setValue(Counter counter, std::int32_t value) {
    board_.setText(counter, std::to_string(value));
}

void Game::setLevelsEnabled(bool enabled) {
    for (const LevelRow& row : levelTable) {
        board_.setEnabled(row.selector, enabled);
    }
}

// `text` is taken by value so that the coroutine owns it while suspended: showMessage gets only a
// view of it.
Task Game::notify(Sound sound, std::string text) {
    board_.play(sound);
    co_await board_.showMessage(text);
}

// Records are cleared before Fine, whose verdict compares against them: a game ended this way with
// 25 hits is announced as a record and stores 25.
Task Game::FormCreate() {
    unit1_.RecordCentri = 0;
    unit1_.RecordPunteggio = 0;
    co_await Fine();
}

void Game::IniziaClick() {
    board_.setAreaCaption({});
    board_.setEnabled(Button::Inizia, false);
    board_.setEnabled(Button::Stop, true);
    // Levels stay locked during play because CalcolaPunteggio looks the level up afresh at each
    // hit.
    setLevelsEnabled(false);
    if (const LevelRow* level = selectedLevel(board_)) {
        unit1_.CerchiAttivi = level->circles.cerchiAttivi;
        unit1_.MovimentoAttivo = level->circles.movimentoAttivo;
        board_.setTimerInterval(level->intervalMs);
    }
    IniziaGioco();
}

void Game::IniziaGioco() {
    board_.randomize();
    board_.setFontColor(Counter::Tempo, clLime);
    setValue(Counter::Tempo, countdownStart);
    board_.setTimerEnabled(true);
    board_.setFontColor(Counter::Centri, clRed);
    board_.setText(Counter::Centri, "0");
    board_.setText(Counter::Punteggio, "0");
    setValue(Counter::Tentativi, value(Counter::Tentativi) + 1);
    SpostaCerchio();
    board_.setVisible(Circle::Cerchio, true);
    // The decoys start where they last stood: moves made while they were hidden count.
    if (unit1_.CerchiAttivi) {
        board_.setVisible(Circle::Shape1, true);
        board_.setVisible(Circle::Shape2, true);
    }
}

Task Game::Fine() {
    for (Circle circle : allCircles) {
        board_.setVisible(circle, false);
    }
    // Stopped before the verdict is awaited, so the countdown does not run on behind the box.
    board_.setTimerEnabled(false);
    // "0" attempts means no game has been played yet, so there is nothing to judge.
    if (board_.text(Counter::Tentativi) != "0") {
        co_await Bravura();
    }
    board_.setEnabled(Button::Inizia, true);
    board_.setEnabled(Button::Stop, false);
    setLevelsEnabled(true);
    board_.setFontColor(Counter::Tempo, clBlue);
    board_.setAreaCaption(texts::invitation);
}

Task Game::StopClick() {
    co_await Fine();
}

Task Game::Bravura() {
    // Both are read before the first box opens, so the comparisons below use the figures as the
    // game ended.
    const std::int32_t hits = value(Counter::Centri);
    const std::int32_t score = value(Counter::Punteggio);
    if (hits >= winningHits) {
        co_await notify(Sound::Tada, std::string(texts::bravo));
        // Strictly greater, so equalling a record is not announced; the record changes only after
        // its box closes.
        if (hits > unit1_.RecordCentri) {
            co_await notify(Sound::Tada, std::string(texts::hitsRecordPrefix) +
                                             board_.text(Counter::Centri) +
                                             std::string(texts::hitsRecordSuffix));
            unit1_.RecordCentri = hits;
        }
        if (score > unit1_.RecordPunteggio) {
            co_await notify(Sound::Tada, std::string(texts::scoreRecordPrefix) +
                                             board_.text(Counter::Punteggio) +
                                             std::string(texts::scoreRecordSuffix));
            unit1_.RecordPunteggio = score;
        }
    } else if (const VerdictBand* verdict = bandOf(lostGameVerdicts, hits)) {
        co_await notify(verdict->sound, std::string(verdict->text));
    }
}

Task Game::Timer1Timer() {
    // Tests for 0 before counting down, so 0 stays on show for a tick: from 20, twenty ticks reach
    // 0 and the twenty-first ends the game.
    if (board_.text(Counter::Tempo) == "0") {
        co_await Fine();
    } else {
        const std::int32_t left = value(Counter::Tempo) - 1;
        setValue(Counter::Tempo, left);
        if (const ColorBand* band = bandOf(tempoBands, left)) {
            board_.setFontColor(Counter::Tempo, band->color);
        }
    }
    // Runs also in the tick that ended the game: the hidden circles still move then.
    if (unit1_.MovimentoAttivo) {
        ++unit1_.ContaTick;
        if (unit1_.ContaTick == ticksPerJump) {
            SpostaCerchio();
            SpostaCerchi(); // hidden decoys move too
            unit1_.ContaTick = 0;
        }
    }
}

void Game::moveToRandomPlace(Circle circle) {
    // The draw stops at n - 1, which keeps the circle inside: 30 high in an area of 350, its top
    // falls between 0 and 319.
    board_.setTop(circle, board_.random(board_.areaHeight() - board_.height(circle)));
    board_.setLeft(circle, board_.random(board_.areaWidth() - board_.width(circle)));
}

void Game::SpostaCerchio() {
    moveToRandomPlace(Circle::Cerchio);
}

void Game::SpostaCerchi() {
    moveToRandomPlace(Circle::Shape1);
    moveToRandomPlace(Circle::Shape2);
}

Task Game::CerchioMouseDown(MouseButton button) {
    if (button != MouseButton::Left) {
        co_await notify(Sound::Beep, std::string(texts::leftButton));
    } else {
        const std::int32_t hits = value(Counter::Centri) + 1;
        setValue(Counter::Centri, hits);
        if (const ColorBand* band = bandOf(centriBands, hits)) {
            board_.setFontColor(Counter::Centri, band->color);
        }
        // Must follow the write of the new hit count, since the score is computed from the
        // displayed Centri.
        CalcolaPunteggio();
        SpostaCerchio();
        if (unit1_.CerchiAttivi) {
            SpostaCerchi();
        }
    }
    // After a wrong button this happens only once the box is closed: ticks behind it still count.
    unit1_.ContaTick = 0;
}

Task Game::ShapeMouseDown() {
    co_await notify(Sound::Beep, std::string(texts::lighterCircle));
}

// Recomputed from all hits rather than added to, so it cannot drift from Centri: at 5 points a
// hit, 4 hits give 20.
void Game::CalcolaPunteggio() {
    if (const LevelRow* level = selectedLevel(board_)) {
        setValue(Counter::Punteggio, value(Counter::Centri) * level->pointsPerHit);
    }
}

} // namespace guizzoli
