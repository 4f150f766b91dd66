#pragma once

#include <QString>

namespace guizzoli {

/// The title of the message boxes and of the taskbar entry, derived from the executable's name:
/// the file name up to its first full stop, every character after the first in lower case.
/// The first character is left as it is, so "gUIZZOLI" gives "guizzoli".
QString applicationTitle(const QString& executablePath);

} // namespace guizzoli
