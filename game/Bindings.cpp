/*
 * Routes window events through the bindings table and circle presses by circle; only the target's
 * handler receives the button.
 */
#include "Bindings.h"

#include <algorithm>

namespace guizzoli {

void dispatch(Game& game, WindowEvent event) {
    (game.*std::ranges::find(bindings, event, &Binding::event)->handler)();
}

void pressOn(Game& game, Circle circle, MouseButton button) {
    if (circle == Circle::Cerchio) {
        game.CerchioMouseDown(button);
    } else {
        game.ShapeMouseDown();
    }
}

} // namespace guizzoli
