#pragma once

#include <QLabel>

class QAccessibleInterface;

namespace guizzoli {

/// The number of one of the counters, beside its caption. It grows to the right as the number
/// lengthens. Screen readers hear caption and number together, "Tempo: 19", kept up to date:
/// the number alone would say nothing of what it counts.
class CounterDisplay : public QLabel {
    Q_OBJECT
public:
    CounterDisplay(const QString& caption, const QString& number, QWidget* parent);

    void setNumber(const QString& number);

private:
    QString caption_;
};

/// The caption beside a counter's number. Screen readers meet it only within the number's name:
/// heard apart as well, every counter would be read as "Tempo: Tempo: 19".
class CounterCaption : public QLabel {
    Q_OBJECT
public:
    CounterCaption(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}
};

/// The caption's interface for assistive technologies, as a factory QAccessible installs.
QAccessibleInterface* accessibleCounterCaption(const QString& className, QObject* object);

} // namespace guizzoli
