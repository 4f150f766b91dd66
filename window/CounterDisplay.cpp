#include "CounterDisplay.h"

#include <QAccessibleWidget>

namespace guizzoli {

namespace {

// Left out of what a screen reader presents, as a label drawn for the eye alone would be.
class AccessibleCounterCaption : public QAccessibleWidget {
public:
    explicit AccessibleCounterCaption(CounterCaption* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                      : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

} // namespace

QAccessibleInterface* accessibleCounterCaption(const QString& className, QObject* object) {
    if (className == QLatin1String(CounterCaption::staticMetaObject.className())) {
        return new AccessibleCounterCaption(static_cast<CounterCaption*>(object));
    }
    return nullptr;
}

CounterDisplay::CounterDisplay(const QString& caption, const QString& number, QWidget* parent)
    : QLabel(parent), caption_(caption) {
    setNumber(number);
}

void CounterDisplay::setNumber(const QString& number) {
    setText(number);
    adjustSize();
    // Screen readers hear of the change through the name.
    setAccessibleName(caption_ + u' ' + number);
}

} // namespace guizzoli
