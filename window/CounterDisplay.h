#pragma once

#include <QLabel>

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

} // namespace guizzoli
