#pragma once

#include "RaisedPanel.h"

#include <QFrame>

namespace guizzoli {

/// The play area: a panel sunk into the window behind the desktop's 3-D client edge. Its size
/// is the outer one, edge included, while the circles live in the panel inside the edge, which
/// clips them where they reach under it.
class PlayArea : public QFrame {
    Q_OBJECT
public:
    explicit PlayArea(QWidget* parent);

    /// Where the circles are placed, relative to the inside of the edge.
    RaisedPanel* client() const { return client_; }

private:
    RaisedPanel* client_;
};

} // namespace guizzoli
