/*
 * Builds a filled panel with a raised bevel and presents it to assistive technologies as a client
 * area.
 */
#include "RaisedPanel.h"

#include <QAccessibleWidget>

namespace guizzoli {

RaisedPanel::RaisedPanel(QPalette::ColorRole background, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(background);
    setAutoFillBackground(true);
}

QAccessibleInterface* accessibleRaisedPanel(const QString& className, QObject* object) {
    // A null return for other class names leaves QAccessible free to ask its remaining factories.
    if (className == QLatin1String(RaisedPanel::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<RaisedPanel*>(object), QAccessible::Client);
    }
    return nullptr;
}

} // namespace guizzoli
