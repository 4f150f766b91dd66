#pragma once

#include <QPalette>
#include <QWidget>

namespace guizzoli {

/// A plain panel: filled with one of the desktop's colours and framed by a raised bevel one
/// pixel wide.
class RaisedPanel : public QWidget {
    Q_OBJECT
public:
    RaisedPanel(QPalette::ColorRole background, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace guizzoli
