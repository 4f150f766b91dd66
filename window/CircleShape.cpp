#include "CircleShape.h"

#include "CommandGate.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace guizzoli {

namespace {

// A screen reader's user cannot aim the mouse at a circle; the press action stands in for the
// left button, and comes as a press would: from the event loop, and not while a box holds the
// window.
class AccessibleCircle : public QAccessibleWidget {
public:
    explicit AccessibleCircle(CircleShape* circle)
        : QAccessibleWidget(circle, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            auto* circle = static_cast<CircleShape*>(widget());
            postCommand(*circle, [circle] { circle->press(Qt::LeftButton); });
        }
    }
};

} // namespace

QAccessibleInterface* accessibleCircle(const QString& className, QObject* object) {
    if (className == QLatin1String(CircleShape::staticMetaObject.className())) {
        return new AccessibleCircle(static_cast<CircleShape*>(object));
    }
    return nullptr;
}

CircleShape::CircleShape(const QColor& brush, QWidget* parent) : QWidget(parent), brush_(brush) {}

void CircleShape::press(Qt::MouseButton button) {
    emit mouseDown(button);
}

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
    press(event->button());
}

} // namespace guizzoli
