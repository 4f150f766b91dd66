#pragma once

#include <optional>
#include <string>

namespace guizzoli {

/// Why no window could be opened here, or nothing if one can. Qt would abort with a core dump
/// where it finds no display; this is asked first, so that the player gets a plain sentence.
/// Only the X11 platform is looked at: other platforms Qt is told to use are left to Qt.
std::optional<std::string> displayProblem();

} // namespace guizzoli
