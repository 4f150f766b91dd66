#pragma once

#include <QObject>
#include <QTimer>

namespace guizzoli {

/// The game's tick source. Unlike a bare QTimer, it lets a running period run on when it is
/// enabled again or given the interval it already has: the game relies on that when a new game
/// is started over a running one. A new interval restarts a running period and is only stored
/// while the timer is off. Ticks are precise, for an honest countdown.
class TickTimer : public QObject {
    Q_OBJECT
public:
    TickTimer(int intervalMs, bool enabled, QObject* parent);

    bool isEnabled() const { return timer_.isActive(); }
    void setEnabled(bool enabled);

    int interval() const { return timer_.interval(); }
    void setInterval(int milliseconds);

    /// Milliseconds left in the running period, -1 while disabled.
    int remainingTime() const { return timer_.remainingTime(); }

signals:
    void tick();

private:
    QTimer timer_{this};
};

} // namespace guizzoli
