#include "CircleShape.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace guizzoli {

CircleShape::CircleShape(const QColor& brush, QWidget* parent) : QWidget(parent), brush_(brush) {}

void CircleShape::paintEvent(QPaintEvent* /*event*/) {
    const int side = std::min(width(), height());
    QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // Half a pixel in, so that the one-pixel outline lies wholly inside the square.
    square.adjust(0.5, 0.5, -0.5, -0.5);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(brush_);
    painter.drawEllipse(square);
}

void CircleShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown(event->button());
}

} // namespace guizzoli
