#pragma once

#include <QColor>
#include <QWidget>

class QAccessibleInterface;

namespace guizzoli {

/// A filled circle with a thin black outline, drawn in the largest square that fits. It takes a
/// press anywhere in its square, corners included, and reports it when the button goes down.
/// To assistive technologies it is a button named by its accessible name, whose press action
/// is a press with the left button.
class CircleShape : public QWidget {
    Q_OBJECT
public:
    CircleShape(const QColor& brush, QWidget* parent);

    /// Takes a press of `button`, wherever it comes from.
    void press(Qt::MouseButton button);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Not overriding the double-click handler keeps the second press of a double click a press.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor brush_;
};

/// The circle's interface for assistive technologies, as a factory QAccessible installs.
QAccessibleInterface* accessibleCircle(const QString& className, QObject* object);

} // namespace guizzoli
