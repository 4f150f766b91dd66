#pragma once

#include "TickRecord.h"

#include <QObject>
#include <QTimer>

namespace guizzoli::bench {

/// Qt's default timer, the coarse one, run beside the game's as the reference: started with the
/// game, it records as many ticks as a game has and stops.
class CoarseTicks : public QObject {
    Q_OBJECT
public:
    CoarseTicks();

    void start(int intervalMs, int count);
    bool done() const { return !timer_.isActive(); }
    const TickRecord& ticks() const { return ticks_; }

signals:
    void finished();

private:
    QTimer timer_{this};
    TickRecord ticks_;
    int count_ = 0;
};

} // namespace guizzoli::bench
