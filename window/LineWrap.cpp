/*
 * Wraps text greedily: each line is split into words, which are gathered until the next one would
 * make the piece too wide.
 */
#include "LineWrap.h"

#include <QStringList>

namespace guizzoli {

namespace {

QString wrapLine(const QString& line, const QFontMetrics& metrics, int maxWidth) {
    QStringList wrapped;
    QString current;
    for (const QString& word : line.split(QLatin1Char(' '))) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        // The first word of a piece is taken whatever its width, so no empty piece precedes an
        // overlong word.
        if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > maxWidth) {
            wrapped.append(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    // The last piece is still pending here; for an empty line it is empty, which keeps blank
    // lines.
    wrapped.append(current);
    return wrapped.join(QLatin1Char('\n'));
}

} // namespace

QString wrapLines(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = wrapLine(line, metrics, maxWidth);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace guizzoli
