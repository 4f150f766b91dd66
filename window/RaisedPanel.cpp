#include "RaisedPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace guizzoli {

RaisedPanel::RaisedPanel(QPalette::ColorRole background, QWidget* parent) : QWidget(parent) {
    setBackgroundRole(background);
    setAutoFillBackground(true);
}

void RaisedPanel::setCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        update();
    }
}

void RaisedPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

} // namespace guizzoli
