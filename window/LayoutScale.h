#pragma once

#include <QFont>
#include <QRect>

namespace guizzoli {

/// Turns the window's designed units into pixels. The layout was drawn for a window font 13
/// pixels high; where the font comes out taller or shorter, every position and size follows it,
/// so text never outgrows its place. At a factor of 1 a designed unit is a pixel.
class LayoutScale {
public:
    static constexpr int designedFontHeight = 13;

    explicit LayoutScale(double factor) : factor_(factor) {}
    static LayoutScale forWindowFont(const QFont& font);

    int toPixels(int designed) const;
    QRect toPixels(const QRect& designed) const;
    QSize toPixels(const QSize& designed) const;
    int toDesigned(int pixels) const;

private:
    double factor_;
};

} // namespace guizzoli
