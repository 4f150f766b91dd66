/*
 * Records a game by filtering the events of three objects it does not own, which must outlive its
 * use of them.
 */
#include "GameWatch.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTimer>

namespace guizzoli::bench {

GameWatch::GameWatch(QTimer& tickClock, QWidget& target, QAbstractButton& start)
    : tickClock_(tickClock), target_(target), start_(start) {
    tickClock_.installEventFilter(this);
    target_.installEventFilter(this);
    start_.installEventFilter(this);
}

void GameWatch::start() {
    ticks_ = {TickRecord::Clock::now(), {}};
    ended_ = {};
    // Set before the click, whose handlers run within click() and may already send events to be
    // recorded.
    playing_ = true;
    start_.click();
}

bool GameWatch::eventFilter(QObject* watched, QEvent* event) {
    const auto now = TickRecord::Clock::now();
    if (!playing_) {
        return false;
    }
    if (watched == &tickClock_ && event->type() == QEvent::Timer) {
        ticks_.ticks.push_back(now);
    } else if (watched == &target_ && event->type() == QEvent::Hide) {
        ended_ = now;
    } else if (watched == &start_ && event->type() == QEvent::EnabledChange && start_.isEnabled()) {
        // EnabledChange also comes when the button is disabled, hence the isEnabled() test.
        playing_ = false;
        emit boardIdle();
    }
    // Events are only observed: returning false lets them reach their object.
    return false;
}

} // namespace guizzoli::bench
