#include "Glyphs.h"

#include <QDir>

namespace guizzoli {

namespace {

QIcon glyph(const QString& name) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/glyphs/%1.svg").arg(name), {}, QIcon::Normal);
    icon.addFile(QStringLiteral(":/glyphs/%1-disabled.svg").arg(name), {}, QIcon::Disabled);
    return icon;
}

} // namespace

QIcon startGlyph() {
    return glyph(QStringLiteral("start"));
}

QIcon stopGlyph() {
    return glyph(QStringLiteral("stop"));
}

QIcon applicationIcon() {
    // Handed a scalable icon, Qt would rasterise it at four sizes for the window manager before
    // the window is mapped: an eighth of all the work of starting. The bitmaps are ready-made.
    QIcon icon;
    const QDir renders(QStringLiteral(":/window-icon"));
    for (const QString& file : renders.entryList(QDir::Files)) {
        icon.addFile(renders.filePath(file));
    }
    return icon;
}

} // namespace guizzoli
