#pragma once

#include "RaisedPanel.h"

#include <QFrame>

class QAccessibleInterface;

namespace guizzoli {

/// The invitation the play area shows while no game runs, as screen readers meet it: a
/// notification that appears with its text and goes when the text is emptied. Painted on the
/// panel, the text alone would never be heard. It is announced once the window is active, after
/// the window itself, whenever the desktop hands the activation back after a box.
class PlayAreaInvitation : public QObject {
    Q_OBJECT
public:
    explicit PlayAreaInvitation(QWidget* area);

    QWidget* area() const { return area_; }
    const QString& text() const { return text_; }
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announceShown();

    QWidget* area_;
    QString text_;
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

    PlayAreaInvitation* invitation() const { return invitation_; }

private:
    RaisedPanel* client_;
    PlayAreaInvitation* invitation_;
};

/// The interfaces of the play area and its invitation for assistive technologies, as a factory
/// QAccessible installs.
QAccessibleInterface* accessiblePlayArea(const QString& className, QObject* object);

} // namespace guizzoli
