#pragma once

#include "Elements.h"
#include "Game.h"

#include <array>

namespace guizzoli {

/// The window's events that the game handles, named after the control and what happens to it.
enum class WindowEvent {
    IniziaClick,
    StopClick,
    Timer1Timer,
    Inizia1Click,
    Stop1Click,
    InformazioniClick
};

struct Binding {
    WindowEvent event;
    void (Game::*handler)();
};

/// Every event and the game's handler it runs; the presses on the circles are bound by pressOn.
inline constexpr std::array bindings{
    Binding{WindowEvent::IniziaClick, &Game::IniziaClick},
    Binding{WindowEvent::StopClick, &Game::StopClick},
    Binding{WindowEvent::Timer1Timer, &Game::Timer1Timer},
    Binding{WindowEvent::Inizia1Click, &Game::IniziaClick},
    // Not StopClick: the menu's stop also clears the records.
    Binding{WindowEvent::Stop1Click, &Game::FormCreate},
    Binding{WindowEvent::InformazioniClick, &Game::InformazioniClick},
};

/// Runs the handler bound to `event`.
void dispatch(Game& game, WindowEvent event);

/// Runs the handler bound to a press on `circle` with `button`: the target's own, or the decoys'.
void pressOn(Game& game, Circle circle, MouseButton button);

} // namespace guizzoli
