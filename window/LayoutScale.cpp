/*
 * Scales by the ratio of the font's pixel height to the designed height, rounding each result to
 * the nearest whole number.
 */
#include "LayoutScale.h"

#include <QFontMetrics>

#include <cmath>

namespace guizzoli {

LayoutScale LayoutScale::forWindowFont(const QFont& font) {
    return LayoutScale(static_cast<double>(QFontMetrics(font).height()) / designedFontHeight);
}

int LayoutScale::toPixels(int designed) const {
    // With a font 20 pixels high, 10 designed units become 15.38, hence 15 pixels; toDesigned
    // turns 15 back into 10.
    return static_cast<int>(std::lround(designed * factor_));
}

QRect LayoutScale::toPixels(const QRect& designed) const {
    return {toPixels(designed.left()), toPixels(designed.top()), toPixels(designed.width()),
            toPixels(designed.height())};
}

QSize LayoutScale::toPixels(const QSize& designed) const {
    return {toPixels(designed.width()), toPixels(designed.height())};
}

int LayoutScale::toDesigned(int pixels) const {
    return static_cast<int>(std::lround(pixels / factor_));
}

} // namespace guizzoli
