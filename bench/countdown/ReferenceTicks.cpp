/*
 * Each start() begins a fresh record, which the timeout handler fills until it holds the requested
 * number of ticks.
 */
#include "ReferenceTicks.h"

namespace guizzoli::bench {

ReferenceTicks::ReferenceTicks(Qt::TimerType type) {
    timer_.setTimerType(type);
    connect(&timer_, &QTimer::timeout, this, [this] {
        ticks_.ticks.push_back(TickRecord::Clock::now());
        if (static_cast<int>(ticks_.ticks.size()) == count_) {
            // The timer repeats by default, so it has to be stopped here.
            timer_.stop();
            emit finished();
        }
    });
}

void ReferenceTicks::start(int intervalMs, int count) {
    count_ = count;
    ticks_ = {TickRecord::Clock::now(), {}};
    timer_.start(intervalMs);
}

} // namespace guizzoli::bench
