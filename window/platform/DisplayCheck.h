#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guizzoli {

/// Why no window could be opened here, or nothing if one can. Qt would abort with a core dump
/// where it finds no display; this is asked first, so that the player gets a plain sentence.
/// It follows Qt's own choice: the platforms QT_QPA_PLATFORM lists, else a Wayland compositor
/// where WAYLAND_DISPLAY or a Wayland session names one and the X server of DISPLAY. Platforms
/// other than X11 and Wayland are left to Qt.
std::optional<std::string> displayProblem();

/// The platforms Qt tries, in order and without their options: those `qpaPlatform` lists (as
/// QT_QPA_PLATFORM does), else Wayland first where `waylandDisplay` (WAYLAND_DISPLAY) or the
/// session type (XDG_SESSION_TYPE) names one, then X11.
std::vector<std::string_view> platformsToTry(std::string_view qpaPlatform,
                                             std::string_view waylandDisplay,
                                             std::string_view sessionType);

} // namespace guizzoli
