#include "CounterDisplay.h"

namespace guizzoli {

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
