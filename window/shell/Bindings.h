#pragma once

#include "Elements.h"
#include "Game.h"
#include "InformationBox.h"

#include <array>
#include <variant>

namespace guizzoli {

/// The window's events that have a handler, named after the control and what happens to it.
enum class WindowEvent {
    IniziaClick,
    StopClick,
    Timer1Timer,
    Inizia1Click,
    Stop1Click,
    InformazioniClick
};

/// What an event runs: one of the game's handlers, or a command of the shell's own, which needs
/// only the board. Those that may wait on a box go on by themselves once it is closed.
using Handler = std::variant<void (Game::*)(), Task (Game::*)(), Task (*)(Board&)>;

struct Binding {
    WindowEvent event;
    Handler handler;
};

/// Every event and the handler it runs; the presses on the circles are bound by pressOn, and the
/// menu's Esci closes the window itself.
inline constexpr std::array bindings{
    Binding{WindowEvent::IniziaClick, &Game::IniziaClick},
    Binding{WindowEvent::StopClick, &Game::StopClick},
    Binding{WindowEvent::Timer1Timer, &Game::Timer1Timer},
    Binding{WindowEvent::Inizia1Click, &Game::IniziaClick},
    // Not StopClick: the menu's stop also clears the records.
    Binding{WindowEvent::Stop1Click, &Game::FormCreate},
    Binding{WindowEvent::InformazioniClick, &InformazioniClick},
};

/// The handler bound to `event`; throws std::out_of_range for an event the table leaves out.
const Handler& handlerOf(WindowEvent event);

/// Runs the handler bound to `event`.
void dispatch(Game& game, Board& board, WindowEvent event);

/// Runs `handler`, one of the table's.
void dispatch(Game& game, Board& board, const Handler& handler);

/// Runs the handler bound to a press on `circle` with `button`: the target's own, or the decoys'.
void pressOn(Game& game, Circle circle, MouseButton button);

} // namespace guizzoli
