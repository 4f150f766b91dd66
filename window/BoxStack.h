#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace guizzoli {

class NotificationBox;

/// The message boxes open now, oldest first, and the one place that opens them. While there are
/// any, the program itself keeps the player's input and every command of assistive technologies
/// from every window but the newest box: the boxes are not Qt-modal, so that the desktop's close
/// of the main window still reaches it.
class BoxStack : public QObject {
    Q_OBJECT
public:
    static BoxStack& instance();

    /// Shows `box` over the others and returns once it has gone, however it went: closed,
    /// hidden or destroyed by the program. Minimised by the desktop, it stays open and comes back
    /// as the player returns to a window of the program.
    void run(NotificationBox& box);

    /// The box that takes input now, the last opened of those open; null when none is.
    NotificationBox* newest() const;

    /// Whether an open box keeps the player's input and commands from `target`: any but the
    /// newest box's own, or an object of no window (a timer's, the program's).
    bool holdsInputFrom(const QObject& target) const;

    /// Closes every box open over `window`, whose loops then return.
    void closeAllOver(const QWidget& window);

signals:
    /// The first box has opened (true), or the last has gone (false).
    void holdChanged(bool held);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoxStack() = default;
    void opened(NotificationBox& box);
    void closed(NotificationBox* box);
    void bringBackNewest();

    QList<QPointer<NotificationBox>> open_;
};

} // namespace guizzoli
