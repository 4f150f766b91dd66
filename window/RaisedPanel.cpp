#include "RaisedPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace guizzoli {

RaisedPanel::RaisedPanel(QPalette::ColorRole background, QWidget* parent) : QWidget(parent) {
    setBackgroundRole(background);
    setAutoFillBackground(true);
}

void RaisedPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
}

} // namespace guizzoli
