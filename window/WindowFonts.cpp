#include "WindowFonts.h"

#include "LayoutScale.h"

#include <QStringList>

namespace guizzoli {

namespace {

// Pixel heights of the design, at 96 pixels per inch.
constexpr double windowFontPixels = 11;
constexpr int counterFontPixels = 24;

double pointsAt96Dpi(double pixels) {
    return pixels * 72.0 / 96.0;
}

QFont sansSerifFont(double pixels) {
    QFont font;
    // The condensed face matches the widths the captions were placed for; the others are there
    // for desktops without it, and the layout scale absorbs their other heights.
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointsAt96Dpi(pixels));
    return font;
}

} // namespace

QFont windowFont() {
    return sansSerifFont(windowFontPixels);
}

QFont counterFont(const LayoutScale& scale) {
    QFont font = windowFont();
    font.setPixelSize(scale.toPixels(counterFontPixels));
    return font;
}

QFont captionFont() {
    QFont font = windowFont();
    font.setBold(true);
    return font;
}

} // namespace guizzoli
