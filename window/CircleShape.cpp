#include "CircleShape.h"

#include "NotificationBox.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace guizzoli {

namespace {

// A screen reader's user cannot aim the mouse at a circle; the press action stands in for the
// left button, under the same conditions as a real press. It answers at once and presses from
// the event loop, as a click would come: a press on a decoy opens a box, and the screen reader
// that asked would otherwise wait for its answer until the box is closed.
class AccessibleCircle : public QAccessibleWidget {
public:
    explicit AccessibleCircle(CircleShape* circle)
        : QAccessibleWidget(circle, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            return;
        }
        QMetaObject::invokeMethod(
            widget(),
            [circle = QPointer<CircleShape>(static_cast<CircleShape*>(widget()))] {
                if (circle != nullptr && takesPresses(*circle)) {
                    circle->press(Qt::LeftButton);
                }
            },
            Qt::QueuedConnection);
    }

private:
    // Hidden, disabled or behind a box, the circle would not get the mouse either.
    static bool takesPresses(const QWidget& circle) {
        return circle.isVisible() && circle.isEnabled() && NotificationBox::newest() == nullptr;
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
