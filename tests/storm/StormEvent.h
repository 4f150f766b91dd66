#pragma once

#include "Elements.h"

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace guizzoli::storm {

/// What a press is aimed at: a circle's square, wherever that circle stands at the moment, or the
/// play area as a whole.
enum class Aim { Cerchio, Shape1, Shape2, Area };

struct Wait {
    int milliseconds;
};
/// Time passes up to and through the timer's next tick; nothing happens while it is stopped.
struct Tick {};
/// A mouse button goes down at a point given in thousandths of the aimed square's (or area's)
/// width and height, so that it lands on the circle wherever the game has moved it.
struct Press {
    MouseButton button;
    Aim aim;
    int xPerMille;
    int yPerMille;
};
struct IniziaButton {};
struct StopButton {};
struct MenuInizia {};
struct MenuStop {};
struct MenuInformazioni {};
/// The window closes: the storm ends here.
struct MenuEsci {};
struct SelectLevel {
    Level level;
};
/// Maximising, restoring or any other size the play area may take.
struct ResizeArea {
    int width;
    int height;
};

using Action = std::variant<Wait, Tick, Press, IniziaButton, StopButton, MenuInizia, MenuStop,
                            MenuInformazioni, MenuEsci, SelectLevel, ResizeArea>;

/// One thing delivered to the window. What it cannot do at that moment (a disabled button, a
/// selector during a game, a press on nothing) it does not do, as with the real window.
struct Event {
    Action action;
    /// How long each message box opened while handling this event stays open, time passing.
    int boxMilliseconds;
};

/// A whole storm, in the order the window receives it.
struct Storm {
    std::vector<Event> events;
};

std::string describe(const Event& event);

// How RapidCheck prints a counterexample: one event a line, numbered.
void showValue(const Event& event, std::ostream& out);
void showValue(const Storm& storm, std::ostream& out);

} // namespace guizzoli::storm
