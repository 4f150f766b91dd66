/*
 * Plays the window's part for a game under test, on a clock that only advance() moves. Due ticks
 * are dispatched to the connected game, whose handlers call back into the board and may stop or
 * retime the timer or show a box. A box's script runs inside showMessage() and may itself advance
 * the clock, so state is updated before foreign code is called.
 */
#include "ScriptedBoard.h"

#include "Bindings.h"
#include "GamePrinters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace guizzoli::testing {

Notification heard(Sound sound) {
    return {Notification::Kind::Sound, sound, {}};
}
Notification box(std::string_view text) {
    // Equality compares the sound too, so every box needs the same one; {} gives the enum's zero
    // value, not the member's default.
    return {Notification::Kind::Box, {}, std::string(text)};
}

std::ostream& operator<<(std::ostream& out, const Notification& notification) {
    if (notification.kind == Notification::Kind::Box) {
        return out << "box \"" << notification.text << '"';
    }
    return out << "sound " << nameOf(notification.sound);
}

ScriptedBoard::ScriptedBoard() : random_([this] { return now_; }) {
    // The getters read these maps with at(), which throws on a missing key, so every key is filled
    // in here.
    for (Counter counter :
         {Counter::Tempo, Counter::Centri, Counter::Punteggio, Counter::Tentativi}) {
        texts_.try_emplace(counter, "0");
        colors_.try_emplace(counter, clBlue);
    }
    circles_[Circle::Cerchio] = {80, 80};
    circles_[Circle::Shape1] = {200, 80};
    circles_[Circle::Shape2] = {135, 230};
    for (Level level : {Level::Facile, Level::Medio, Level::Difficile, Level::Impossibile}) {
        levelEnabled_[level] = true;
    }
    buttonEnabled_[Button::Inizia] = true;
    buttonEnabled_[Button::Stop] = true;
}

ScriptedBoard::~ScriptedBoard() {
    if (!boxScripts_.empty()) {
        ADD_FAILURE() << boxScripts_.size() << " box script(s) never ran: no box opened for them";
    }
}

void ScriptedBoard::setText(Counter counter, std::string_view text) {
    texts_[counter] = std::string(text);
}

// From 0 with an interval of 1000, advance(2500) ticks at 1000 and 2000 and ends at 2500, the next
// tick due at 3000.
void ScriptedBoard::advance(std::int64_t milliseconds) {
    const std::int64_t until = now_ + milliseconds;
    while (timerEnabled_ && nextTickAt_ <= until) {
        now_ = nextTickAt_;
        // Set before the dispatch, so that a handler's own change to the timer stands and a nested
        // advance() does not deliver this tick again.
        nextTickAt_ += timerInterval_;
        if (game_ == nullptr) {
            throw std::logic_error("ScriptedBoard ticks before a game is connected");
        }
        dispatch(*game_, *this, WindowEvent::Timer1Timer);
    }
    now_ = until;
}

void ScriptedBoard::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // Checked before each tick, since the one before may have stopped the timer.
        if (!timerEnabled_) {
            throw std::logic_error("tick() with the timer stopped: no tick would ever come");
        }
        advance(nextTickAt_ - now_);
    }
}

void ScriptedBoard::select(Level level) {
    if (!levelEnabled_.at(level)) {
        throw std::logic_error("a disabled level selector cannot be selected");
    }
    selected_ = level;
}

void ScriptedBoard::resizeArea(int width, int height) {
    areaWidth_ = width;
    areaHeight_ = height;
}

void ScriptedBoard::setTimerEnabled(bool enabled) {
    // Enabling a running timer must not restart its wait.
    if (enabled == timerEnabled_) {
        return;
    }
    timerEnabled_ = enabled;
    if (enabled) {
        nextTickAt_ = now_ + timerInterval_;
    }
}

void ScriptedBoard::setTimerInterval(int milliseconds) {
    if (milliseconds == timerInterval_) {
        return;
    }
    timerInterval_ = milliseconds;
    // A running timer starts a full new wait: at 400, a change from 1000 to 500 moves the tick to
    // 900.
    if (timerEnabled_) {
        nextTickAt_ = now_ + timerInterval_;
    }
}

void ScriptedBoard::randomize() {
    ++reseeds_;
    random_.randomize();
}

int ScriptedBoard::random(int n) {
    const int value = random_.random(n);
    draws_.push_back({n, value});
    return value;
}

BoxClosed ScriptedBoard::showMessage(std::string_view text) {
    notifications_.push_back(box(text));
    ++openBoxes_;
    if (boxesLeftOpen_) {
        leftOpen_.push_back(std::make_shared<BoxClosed::Closing>());
        return BoxClosed(leftOpen_.back());
    }
    if (!boxScripts_.empty()) {
        WhileBoxOpen whileOpen = std::move(boxScripts_.front());
        // Removed before it runs, so a box opened inside the script takes the next one.
        boxScripts_.pop_front();
        whileOpen(text);
    } else if (unscriptedBox_) {
        unscriptedBox_(text);
    }
    --openBoxes_;
    return {};
}

void ScriptedBoard::closeNewestBox() {
    if (leftOpen_.empty()) {
        throw std::logic_error("no box is open to close");
    }
    // Taken off the list and the count first, so whatever close() sets off finds this box gone.
    const std::shared_ptr<BoxClosed::Closing> closing = std::move(leftOpen_.back());
    leftOpen_.pop_back();
    --openBoxes_;
    closing->close();
}

} // namespace guizzoli::testing
