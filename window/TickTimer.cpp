#include "TickTimer.h"

namespace guizzoli {

TickTimer::TickTimer(int intervalMs, bool enabled, QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &TickTimer::tick);
    setEnabled(enabled);
}

void TickTimer::setEnabled(bool enabled) {
    // QTimer::start() would restart a running period.
    if (enabled == timer_.isActive()) {
        return;
    }
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void TickTimer::setInterval(int milliseconds) {
    // QTimer::setInterval() restarts a running timer even for the interval it already has.
    if (milliseconds == timer_.interval()) {
        return;
    }
    timer_.setInterval(milliseconds);
}

} // namespace guizzoli
