/*
 * Carries out the game's board calls on the window's widgets. Each call picks its widget by enum
 * value; positions and sizes pass through the layout scale, so the game works in designed units
 * while Qt works in pixels. Closing sets a flag that silences sounds, suppresses message boxes and
 * keeps the timer off, while the other calls go on reaching the widgets.
 */
#include "WindowBoard.h"

#include "CircleShape.h"
#include "CounterDisplay.h"
#include "FocusKeeper.h"
#include "NotificationBox.h"
#include "PlayArea.h"
#include "QtConversions.h"
#include "Sounds.h"
#include "TickTimer.h"

#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace guizzoli {

namespace {

// The enum's value is the array index, so both must keep the same order. An index past the end
// throws std::out_of_range, but a null entry is not caught.
template <typename Control, std::size_t N, typename Enum>
Control& at(const std::array<Control*, N>& controls, Enum which) {
    return *controls.at(static_cast<std::size_t>(which));
}

} // namespace

// The control pointers are copied, while sounds, focus and owner are kept as references and must
// outlive the board.
WindowBoard::WindowBoard(const BoardControls& controls, LayoutScale scale, Sounds& sounds,
                         FocusKeeper& focus, QWidget& owner, QString title)
    : controls_(controls), scale_(scale), sounds_(sounds), focus_(focus), owner_(owner),
      title_(std::move(title)) {}

void WindowBoard::close() {
    closed_ = true;
    controls_.timer->setEnabled(false);
}

CounterDisplay& WindowBoard::display(Counter counter) const {
    return at(controls_.counters, counter);
}

CircleShape& WindowBoard::shape(Circle circle) const {
    return at(controls_.circles, circle);
}

QRadioButton& WindowBoard::selector(Level level) const {
    return at(controls_.levels, level);
}

std::string WindowBoard::text(Counter counter) const {
    return display(counter).text().toStdString();
}

void WindowBoard::setText(Counter counter, std::string_view text) {
    display(counter).setNumber(toQString(text));
}

void WindowBoard::setFontColor(Counter counter, TColor color) {
    setTextColor(display(counter), color);
}

void WindowBoard::setLeft(Circle circle, int left) {
    CircleShape& widget = shape(circle);
    // The other coordinate is passed back in pixels, unconverted, so setLeft and setTop can come
    // in either order without disturbing each other.
    widget.move(scale_.toPixels(left), widget.y());
}

void WindowBoard::setTop(Circle circle, int top) {
    CircleShape& widget = shape(circle);
    widget.move(widget.x(), scale_.toPixels(top));
}

int WindowBoard::width(Circle circle) const {
    return scale_.toDesigned(shape(circle).width());
}

int WindowBoard::height(Circle circle) const {
    return scale_.toDesigned(shape(circle).height());
}

void WindowBoard::setVisible(Circle circle, bool visible) {
    shape(circle).setVisible(visible);
}

int WindowBoard::areaWidth() const {
    return scale_.toDesigned(controls_.area->width());
}

int WindowBoard::areaHeight() const {
    return scale_.toDesigned(controls_.area->height());
}

void WindowBoard::setAreaCaption(std::string_view caption) {
    controls_.area->setCaption(toQString(caption));
}

bool WindowBoard::checked(Level level) const {
    return selector(level).isChecked();
}

void WindowBoard::setEnabled(Level level, bool enabled) {
    focus_.setEnabled(selector(level), enabled);
}

void WindowBoard::setEnabled(Button button, bool enabled) {
    focus_.setEnabled(at(controls_.buttons, button), enabled);
}

void WindowBoard::setTimerEnabled(bool enabled) {
    // After close() a request to start becomes a request to stop, so late game code cannot revive
    // the ticks.
    controls_.timer->setEnabled(enabled && !closed_);
}

void WindowBoard::setTimerInterval(int milliseconds) {
    controls_.timer->setInterval(milliseconds);
}

void WindowBoard::randomize() {
    random_.randomize();
}

int WindowBoard::random(int n) {
    return random_.random(n);
}

void WindowBoard::play(Sound sound) {
    if (!closed_) {
        sounds_.play(sound);
    }
}

BoxClosed WindowBoard::showMessage(std::string_view text) {
    if (!closed_) {
        // The window can be closed while this loop runs, so closed_ may have become true by the
        // time the call returns to the game.
        showNotificationBox(&owner_, title_, toQString(text)); // the box's own loop, until closed
    }
    return {};
}

} // namespace guizzoli
