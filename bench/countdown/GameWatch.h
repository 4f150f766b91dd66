#pragma once

#include "TickRecord.h"

#include <QObject>

class QAbstractButton;
class QTimer;
class QWidget;

namespace guizzoli::bench {

/// Follows a game on the real window from outside, with a steady clock: every tick as the tick
/// clock's timer event arrives (before the game handles it), the game's end as the target is
/// hidden (the first thing the end does), and the board back to idle as the start button is
/// enabled again (once the verdict has been closed).
class GameWatch : public QObject {
    Q_OBJECT
public:
    GameWatch(QTimer& tickClock, QWidget& target, QAbstractButton& start);

    /// Starts a game as the player does, with a click on the start button.
    void start();

    const TickRecord& ticks() const { return ticks_; }
    TickRecord::Clock::time_point ended() const { return ended_; }

signals:
    void boardIdle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer& tickClock_;
    QWidget& target_;
    QAbstractButton& start_;
    TickRecord ticks_;
    TickRecord::Clock::time_point ended_;
    bool playing_ = false;
};

} // namespace guizzoli::bench
