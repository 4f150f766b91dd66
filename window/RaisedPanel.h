#pragma once

#include <QFrame>
#include <QPalette>

class QAccessibleInterface;

namespace guizzoli {

/// A plain panel: filled with one of the desktop's colours and framed by a raised bevel one
/// pixel wide.
class RaisedPanel : public QFrame {
    Q_OBJECT
public:
    RaisedPanel(QPalette::ColorRole background, QWidget* parent);
};

/// Its interface for assistive technologies, as a factory QAccessible installs: a part of the
/// window holding controls, not the border Qt takes a frame for.
QAccessibleInterface* accessibleRaisedPanel(const QString& className, QObject* object);

} // namespace guizzoli
