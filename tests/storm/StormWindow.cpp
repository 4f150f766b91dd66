/*
 * Delivers storm events to a real Game on a scripted board, as its window would. handle sets the
 * delay for any boxes, then sends the action to the board, to press or to run, and reports whether
 * a handler took it. Button and selector events are dropped while their control is disabled, and a
 * press goes to whichever circle lies uppermost at its point.
 */
#include "StormWindow.h"

#include <algorithm>
#include <array>

namespace guizzoli::storm {

namespace {

/// Later circles lie above earlier ones.
constexpr std::array topmostFirst{Circle::Shape2, Circle::Shape1, Circle::Cerchio};

// press deals with Aim::Area before calling this, so the default stands for Cerchio.
Circle circleAimedAt(Aim aim) {
    switch (aim) {
    case Aim::Shape1:
        return Circle::Shape1;
    case Aim::Shape2:
        return Circle::Shape2;
    default:
        return Circle::Cerchio;
    }
}

// Joins the lambdas into one visitor by inheriting all their call operators.
template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };

} // namespace

StormWindow::StormWindow() {
    board_.connect(game_);
    // Installed before FormCreate and before any event, so no box can open without it. The
    // callback holds `this`, so the object must stay where it was built.
    board_.whenUnscriptedBoxOpens([this](std::string_view text) {
        board_.advance(boxMilliseconds_);
        if (watch_) {
            watch_(text);
        }
    });
    game_.FormCreate();
}

Handled StormWindow::handle(const Event& event) {
    // Set before the visit, because boxes open while the handler is still running.
    boxMilliseconds_ = event.boxMilliseconds;
    Handled handled;
    std::visit(
        Overloaded{
            [&](const Wait& wait) { board_.advance(wait.milliseconds); },
            [&](Tick) {
                // With the timer stopped, `taken` stays false and the rules expect no time to have
                // passed.
                if (board_.timerEnabled()) {
                    board_.tick();
                    handled.taken = true;
                }
            },
            [&](const Press& p) { handled = press(p); },
            [&](IniziaButton) {
                if (board_.enabled(Button::Inizia)) {
                    handled = run(WindowEvent::IniziaClick);
                }
            },
            [&](StopButton) {
                if (board_.enabled(Button::Stop)) {
                    handled = run(WindowEvent::StopClick);
                }
            },
            // The menu items are never disabled.
            [&](MenuInizia) { handled = run(WindowEvent::Inizia1Click); },
            [&](MenuStop) { handled = run(WindowEvent::Stop1Click); },
            [&](MenuInformazioni) { handled = run(WindowEvent::InformazioniClick); },
            [&](MenuEsci) { handled.windowClosed = true; },
            [&](const SelectLevel& select) {
                if (board_.enabled(select.level)) {
                    board_.select(select.level);
                }
            },
            [&](const ResizeArea& resize) { board_.resizeArea(resize.width, resize.height); },
        },
        event.action);
    return handled;
}

// The point is worked out from the aimed square even if that circle is hidden or covered, so
// another circle, or none, may take the press.
Handled StormWindow::press(const Press& press) {
    int x = 0;
    int y = 0;
    if (press.aim == Aim::Area) {
        x = board_.areaWidth() * press.xPerMille / 1000;
        y = board_.areaHeight() * press.yPerMille / 1000;
    } else {
        const auto& square = board_.circle(circleAimedAt(press.aim));
        // Multiplying before dividing keeps the integer result exact enough to stay inside: in a
        // square 50 wide, 999 gives an offset of 49, the last pixel.
        x = square.left + square.width * press.xPerMille / 1000;
        y = square.top + square.height * press.yPerMille / 1000;
    }
    const std::optional<Circle> target = circleAt(x, y);
    if (!target) {
        return {}; // bare play area, or beyond it: nothing handles that press
    }
    pressOn(game_, *target, press.button);
    return {.taken = true, .pressed = target};
}

Handled StormWindow::run(WindowEvent event) {
    dispatch(game_, board_, event);
    return {.taken = true, .pressed = std::nullopt};
}

std::optional<Circle> StormWindow::circleAt(int x, int y) const {
    // A circle left beyond a play area that has shrunk is out of reach.
    if (x < 0 || y < 0 || x >= board_.areaWidth() || y >= board_.areaHeight()) {
        return std::nullopt;
    }
    for (Circle circle : topmostFirst) {
        const auto& square = board_.circle(circle);
        // The right and bottom edges are excluded: a square at 10 and 50 wide takes x from 10 to
        // 59.
        if (square.visible && x >= square.left && x < square.left + square.width &&
            y >= square.top && y < square.top + square.height) {
            return circle;
        }
    }
    return std::nullopt;
}

} // namespace guizzoli::storm
