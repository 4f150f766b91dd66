#include "Glyphs.h"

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
    return QIcon(QStringLiteral(":/icons/guizzoli.svg"));
}

} // namespace guizzoli
