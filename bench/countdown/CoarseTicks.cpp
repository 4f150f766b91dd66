/*
 * The handler connected in the constructor appends a time per timeout, and start() clears the
 * record before arming the timer.
 */
#include "CoarseTicks.h"

namespace guizzoli::bench {

CoarseTicks::CoarseTicks() {
    timer_.setTimerType(Qt::CoarseTimer); // already the default; said for the reader
    connect(&timer_, &QTimer::timeout, this, [this] {
        ticks_.ticks.push_back(TickRecord::Clock::now());
        // The timer stops before the signal goes out, so done() already holds for its receivers.
        if (static_cast<int>(ticks_.ticks.size()) == count_) {
            timer_.stop();
            emit finished();
        }
    });
}

void CoarseTicks::start(int intervalMs, int count) {
    count_ = count;
    ticks_ = {TickRecord::Clock::now(), {}};
    timer_.start(intervalMs);
}

} // namespace guizzoli::bench
