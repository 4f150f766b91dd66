#pragma once

#include <QFontMetrics>
#include <QString>

namespace guizzoli {

/// Breaks each line of `text` at blanks so that no line is wider than `maxWidth` pixels in the
/// given font. Line feeds already in the text are kept; a word wider than the limit stands
/// alone on its line, unbroken.
QString wrapLines(const QString& text, const QFontMetrics& metrics, int maxWidth);

} // namespace guizzoli
