#pragma once

#include "Colors.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <string_view>

namespace guizzoli {

/// The game's values in Qt's terms.
constexpr QColor toQColor(TColor color) {
    return {color.r, color.g, color.b};
}

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Sets the colour the widget draws its text in.
inline void setTextColor(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget.setPalette(palette);
}

} // namespace guizzoli
