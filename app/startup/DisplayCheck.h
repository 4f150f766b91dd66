#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guizzoli {

/// Where the window is to be shown, asked before Qt starts: Qt would abort with a core dump
/// where it finds no display, and left to itself it would take Wayland over the X server a
/// Wayland session also offers.
struct DisplayChoice {
    /// The platform to start Qt on; empty where the player's QT_QPA_PLATFORM decides, or where
    /// no display answers.
    std::string platform;
    /// Why no window can be opened here, in a plain sentence; nothing if one can.
    std::optional<std::string> problem;
};

/// The first platform of platformsToTry, for this process's environment, whose display
/// answers. Platforms other than X11 and Wayland are left to Qt.
DisplayChoice chooseDisplay();

/// The platforms to try, in order and without their options: those `qpaPlatform` lists (as
/// QT_QPA_PLATFORM does), else, where `waylandDisplay` (WAYLAND_DISPLAY) or the session type
/// (XDG_SESSION_TYPE) names a Wayland session, its X server first when `xDisplay` (DISPLAY)
/// names one, then Wayland; else X11 alone. Through the X server the window manager places the
/// window and the boxes and draws their title bars, which a Wayland client cannot have done.
std::vector<std::string_view> platformsToTry(std::string_view qpaPlatform,
                                             std::string_view waylandDisplay,
                                             std::string_view sessionType,
                                             std::string_view xDisplay);

} // namespace guizzoli
