#include "Bindings.h"

#include "TableRow.h"

namespace guizzoli {

const Handler& handlerOf(WindowEvent event) {
    return tableRow(bindings, event, &Binding::event).handler;
}

void dispatch(Game& game, Board& board, WindowEvent event) {
    dispatch(game, board, handlerOf(event));
}

void dispatch(Game& game, Board& board, const Handler& handler) {
    if (const auto* step = std::get_if<void (Game::*)()>(&handler)) {
        (game.**step)();
    } else {
        std::get<void (*)(Board&)>(handler)(board);
    }
}

void pressOn(Game& game, Circle circle, MouseButton button) {
    if (circle == Circle::Cerchio) {
        game.CerchioMouseDown(button);
    } else {
        game.ShapeMouseDown();
    }
}

} // namespace guizzoli
