#include "StormGenerators.h"

namespace guizzoli::storm {

namespace {

/// Mostly short, so that a game holds enough presses to be won; now and then long enough to let
/// a whole game run out behind one event.
rc::Gen<int> genDuration() {
    const rc::Gen<int> weighted = rc::gen::weightedOneOf<int>({
        {90, rc::gen::inRange(0, 200)},
        {9, rc::gen::inRange(200, 2'000)},
        {1, rc::gen::inRange(2'000, 30'000)},
    });
    // A weighted choice shrinks only within its band; a shrunk storm should show 0 where the
    // time does not matter.
    return rc::gen::shrink(weighted,
                           [](int milliseconds) { return rc::shrink::towards(milliseconds, 0); });
}

rc::Gen<Press> genPress() {
    return rc::gen::construct<Press>(rc::gen::weightedElement<MouseButton>({
                                         {90, MouseButton::Left},
                                         {5, MouseButton::Right},
                                         {5, MouseButton::Middle},
                                     }),
                                     rc::gen::weightedElement<Aim>({
                                         {5, Aim::Area},
                                         {80, Aim::Cerchio},
                                         {8, Aim::Shape1},
                                         {7, Aim::Shape2},
                                     }),
                                     rc::gen::inRange(0, 1000), rc::gen::inRange(0, 1000));
}

rc::Gen<ResizeArea> genResize() {
    return rc::gen::weightedOneOf<ResizeArea>({
        {40, rc::gen::just(ResizeArea{350, 350})},  // restored
        {30, rc::gen::just(ResizeArea{1200, 900})}, // maximised
        // Around the circles' own size: no room, one place, a few.
        {15, rc::gen::construct<ResizeArea>(rc::gen::inRange(0, 64), rc::gen::inRange(0, 64))},
        {15,
         rc::gen::construct<ResizeArea>(rc::gen::inRange(0, 2'000), rc::gen::inRange(0, 2'000))},
    });
}

template <typename T> rc::Gen<Action> as(rc::Gen<T> gen) {
    return rc::gen::cast<Action>(std::move(gen));
}

template <typename T> rc::Gen<Action> just() {
    return rc::gen::just<Action>(T{});
}

rc::Gen<Action> genAction() {
    // Per thousand events. What cuts a game short is rare enough for a third of the games to
    // reach 21 hits; Esci is rarer still, as it ends the storm.
    return rc::gen::weightedOneOf<Action>({
        {250, as(rc::gen::construct<Wait>(genDuration()))},
        {80, just<Tick>()},
        {500, as(genPress())},
        {60, just<IniziaButton>()},
        {10, just<StopButton>()},
        {5, just<MenuInizia>()},
        {5, just<MenuStop>()},
        {10, just<MenuInformazioni>()},
        {1, just<MenuEsci>()},
        {50, as(rc::gen::construct<SelectLevel>(rc::gen::element(
                 Level::Facile, Level::Medio, Level::Difficile, Level::Impossibile)))},
        {29, as(genResize())},
    });
}

} // namespace

rc::Gen<Storm> genStorm() {
    const rc::Gen<Event> event = rc::gen::construct<Event>(genAction(), genDuration());
    return rc::gen::construct<Storm>(rc::gen::container<std::vector<Event>>(event));
}

} // namespace guizzoli::storm
