#include "ApplicationTitle.h"

#include <QFileInfo>

namespace guizzoli {

QString applicationTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
    // A first character beyond the Basic Multilingual Plane takes two UTF-16 units; keep both.
    const qsizetype firstLength =
        name.size() >= 2 && name.at(0).isHighSurrogate() && name.at(1).isLowSurrogate() ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

} // namespace guizzoli
