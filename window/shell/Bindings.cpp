/*
 * Leads a window event through the table to its handler, and a press on a circle straight to the
 * game.
 */
#include "Bindings.h"

#include "TableRow.h"

#include <type_traits>

namespace guizzoli {

const Handler& handlerOf(WindowEvent event) {
    return tableRow(bindings, event, &Binding::event).handler;
}

void dispatch(Game& game, Board& board, WindowEvent event) {
    dispatch(game, board, handlerOf(event));
}

void dispatch(Game& game, Board& board, const Handler& handler) {
    std::visit(
        [&](auto run) {
            // Decided at compile time for each alternative: both kinds of member pointer run on
            // the game, and the free function gets the board.
            if constexpr (std::is_member_function_pointer_v<decltype(run)>) {
                (game.*run)();
            } else {
                run(board);
            }
        },
        handler);
}

void pressOn(Game& game, Circle circle, MouseButton button) {
    if (circle == Circle::Cerchio) {
        game.CerchioMouseDown(button);
    } else {
        game.ShapeMouseDown();
    }
}

} // namespace guizzoli
