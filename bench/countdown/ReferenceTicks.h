#pragma once

#include "TickRecord.h"

#include <QObject>
#include <QTimer>

namespace guizzoli::bench {

/// A bare QTimer of a given type run beside the game's as a reference: started with the game, it
/// records as many ticks as a game has and stops. Qt's default, coarse, timer shows what the
/// game would get without asking for precision; a precise one shows the best the toolkit gives
/// on this machine at this moment.
class ReferenceTicks : public QObject {
    Q_OBJECT
public:
    explicit ReferenceTicks(Qt::TimerType type);

    void start(int intervalMs, int count);
    const TickRecord& ticks() const { return ticks_; }

signals:
    void finished();

private:
    QTimer timer_{this};
    TickRecord ticks_;
    int count_ = 0;
};

} // namespace guizzoli::bench
