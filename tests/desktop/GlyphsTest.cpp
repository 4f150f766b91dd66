/*
 * Renders the application icon and the button glyphs to bitmaps and judges them by counting
 * pixels, not by comparing them with stored pictures. The colour predicates sort the pixels that
 * are at least half opaque, and the tests hold the counts against fractions of the square's area,
 * so the same bounds serve at every size.
 */
#include "Glyphs.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace guizzoli {
namespace {

constexpr int sizes[] = {16, 32, 256};
constexpr int windowIconSizes[] = {16, 32, 48, 64};

// An icon may return a smaller pixmap than asked for, so the tests check the image's size
// themselves.
QImage render(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// How many pixels are at least half opaque and pass the test.
int countOpaque(const QImage& image, const std::function<bool(QColor)>& test = {}) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // An empty test must be caught before the call, since calling an empty std::function
            // throws; without a test every such pixel counts.
            if (color.alpha() >= 128 && (!test || test(color))) {
                ++count;
            }
        }
    }
    return count;
}

bool isGreen(QColor c) {
    return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}
bool isRed(QColor c) {
    return c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}
bool isOrange(QColor c) {
    // The limits on green keep out red and yellow: (255, 140, 0) passes, (255, 220, 0) does not.
    return c.red() > 200 && c.green() >= 80 && c.green() <= 190 && c.blue() < 80;
}
bool isGrey(QColor c) {
    // Saturation runs to 255 and is relative to the brightest channel: (100, 100, 92) gives about
    // 20 and passes as grey.
    return c.hsvSaturation() < 24;
}

// The icon fills the requested square, with a transparent background around a torch whose
// flame is orange, between green branches, at every size a window manager is handed.
TEST(ApplicationIcon, showsAnOrangeFlameAndGreenLaurelOnTransparency) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : windowIconSizes) {
        const QImage image = render(icon, size);
        // Stops the test here because the corners read below would lie outside a smaller image.
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << size;
        }
        const int opaque = countOpaque(image);
        EXPECT_GT(opaque, size * size / 5) << size;
        EXPECT_LT(opaque, size * size * 4 / 5) << size;
        // Integer division sets the bounds: at size 16 more than 2 orange and more than 12 green
        // pixels are needed.
        EXPECT_GT(countOpaque(image, isOrange), size * size / 100) << size;
        EXPECT_GT(countOpaque(image, isGreen), size * size / 20) << size;
    }
}

// Each glyph shows its colour while its button is enabled and only grey while disabled.
TEST(ButtonGlyphs, areColouredWhenEnabledAndGreyWhenDisabled) {
    const struct {
        const char* name;
        QIcon icon;
        bool (*isItsColour)(QColor);
    } glyphs[] = {
        {"start", startGlyph(), isGreen},
        {"stop", stopGlyph(), isRed},
    };
    for (const auto& glyph : glyphs) {
        for (int size : sizes) {
            const QImage normal = render(glyph.icon, size);
            const int opaque = countOpaque(normal);
            EXPECT_EQ(normal.size(), QSize(size, size)) << glyph.name << " " << size;
            EXPECT_GT(opaque, size * size / 8) << glyph.name << " " << size;
            EXPECT_GT(countOpaque(normal, glyph.isItsColour), opaque / 2)
                << glyph.name << " " << size;

            const QImage disabled = render(glyph.icon, size, QIcon::Disabled);
            // A blank image would pass the next check, which finds no coloured pixel, so the glyph
            // must first be there.
            EXPECT_GT(countOpaque(disabled), size * size / 8) << glyph.name << " " << size;
            EXPECT_EQ(countOpaque(disabled, std::not_fn(isGrey)), 0) << glyph.name << " " << size;
        }
    }
}

} // namespace
} // namespace guizzoli
