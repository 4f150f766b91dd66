#pragma once

#include "RaisedPanel.h"

#include <QFrame>
#include <QLabel>

class QAccessibleInterface;

namespace guizzoli {

/// The invitation the play area shows while no game runs, on one line in the middle of its
/// panel. Screen readers meet it as a notification, which they speak as it appears: once the
/// window is active, so that it is heard after the window itself at start-up and after a game's
/// last box, never behind a box.
class PlayAreaInvitation : public QLabel {
    Q_OBJECT
public:
    explicit PlayAreaInvitation(QWidget* panel);

    /// Shows `text`, or nothing once it is empty.
    void invite(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    void announceShown();

    bool announcePending_ = false;
};

/// The play area: a panel sunk into the window behind the desktop's 3-D client edge. Its size
/// is the outer one, edge included, while the circles live in the panel inside the edge, which
/// clips them where they reach under it.
class PlayArea : public QFrame {
    Q_OBJECT
public:
    explicit PlayArea(QWidget* parent);

    /// Where the circles are placed, relative to the inside of the edge.
    RaisedPanel* client() const { return client_; }

    /// Shows `text` in the middle of the panel, for the eye and for screen readers.
    void setCaption(const QString& text);

private:
    RaisedPanel* client_;
    PlayAreaInvitation* invitation_;
};

/// The interfaces of the play area and its invitation for assistive technologies, as a factory
/// QAccessible installs.
QAccessibleInterface* accessiblePlayArea(const QString& className, QObject* object);

} // namespace guizzoli
