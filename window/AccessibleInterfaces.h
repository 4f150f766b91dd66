#pragma once

namespace guizzoli {

/// Lets assistive technologies see the window's own kinds of control as what they are: the
/// circles as buttons that can be pressed, the message boxes as alerts, each counter once; and
/// act on the buttons, levels, circles and menu items only through the command gate. Called once
/// the application object exists, before the window is made.
void installAccessibleInterfaces();

} // namespace guizzoli
