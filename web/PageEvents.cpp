// The page's events, each run to the handler the window binds to it: the same table, the same
// game. The page's script calls these by their exported names.

#include "Bindings.h"
#include "PageBoard.h"

#include <emscripten/emscripten.h>

namespace {

guizzoli::PageBoard& board() {
    static guizzoli::PageBoard page;
    return page;
}

guizzoli::Game& game() {
    static guizzoli::Game game(board());
    return game;
}

} // namespace

extern "C" {

/// The window's creation: the board goes idle with no records.
EMSCRIPTEN_KEEPALIVE void guizzoli_create() {
    game().FormCreate();
}

/// One of the events of WindowEvent, by its number.
EMSCRIPTEN_KEEPALIVE void guizzoli_event(int event) {
    guizzoli::dispatch(game(), board(), static_cast<guizzoli::WindowEvent>(event));
}

/// A press on one of the circles (Circle) with one of the buttons (MouseButton).
EMSCRIPTEN_KEEPALIVE void guizzoli_press(int circle, int button) {
    guizzoli::pressOn(game(), static_cast<guizzoli::Circle>(circle),
                      static_cast<guizzoli::MouseButton>(button));
}

/// The player closed the box the page opened as `box`.
EMSCRIPTEN_KEEPALIVE void guizzoli_box_closed(int box) {
    board().boxClosed(box);
}
}
