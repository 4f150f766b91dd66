// Renders an SVG file into a square PNG of a given size, for the hicolor icon theme.
//
//     guizzoli_render_svg <input.svg> <size> <output.png>
//
// Fails instead of writing a picture that would be wrong: an SVG the renderer cannot read, or
// one it reads but draws nothing of (a fully transparent render means unsupported content).

// Qt
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

// Standard library
#include <cstdio>

namespace {

bool hasVisiblePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

int fail(const char* message, const char* subject) {
    std::fprintf(stderr, "guizzoli_render_svg: %s: %s\n", message, subject);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: guizzoli_render_svg <input.svg> <size> <output.png>\n");
        return 2;
    }
    const char* input = argv[1];
    const char* output = argv[3];

    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    if (!isNumber || size <= 0) {
        return fail("not a positive size", argv[2]);
    }

    QSvgRenderer renderer(QString::fromLocal8Bit(input));
    if (!renderer.isValid()) {
        return fail("cannot read SVG", input);
    }

    // Premultiplied ARGB is what QPainter draws into fastest and saves with full alpha.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    if (!hasVisiblePixel(image)) {
        return fail("SVG renders as an empty picture", input);
    }
    if (!image.save(QString::fromLocal8Bit(output), "PNG")) {
        return fail("cannot write PNG", output);
    }
    return 0;
}
