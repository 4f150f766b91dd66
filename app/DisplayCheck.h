#pragma once

#include <optional>
#include <string>

namespace guizzoli {

/// Why no window could be opened here, or nothing if one can. Qt would abort with a core dump
/// where it finds no display; this is asked first, so that the player gets a plain sentence.
/// It follows Qt's own choice: the platforms QT_QPA_PLATFORM lists, else a Wayland compositor
/// where WAYLAND_DISPLAY or a Wayland session names one and the X server of DISPLAY. Platforms
/// other than X11 and Wayland are left to Qt.
std::optional<std::string> displayProblem();

} // namespace guizzoli
