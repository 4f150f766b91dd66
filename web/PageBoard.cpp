/*
 * Carries out the game's board operations by calling functions of the page's script, which holds
 * the texts, positions and states. On this side remain the random source, which the page has no
 * part in, and the boxes still open. Showing a message returns at once with something to await,
 * filed under the number the page gave the box; the page later reports that number as closed, and
 * the waiting game goes on.
 */
#include "PageBoard.h"

#include <emscripten/emscripten.h>

#include <array>

// The string helpers below come with the runtime of Debian 12's emscripten (3.1.6), which has no
// way to ask for them; a later one (Debian 13's 3.1.69) links them only when asked.
#ifdef EM_JS_DEPS
EM_JS_DEPS(guizzoli_page, "$stringToUTF8,$UTF8ToString");
#endif

// The page's side of each operation: page.js defines `guizzoliPage`. Enums cross as their
// numbers, texts as UTF-8 with their length, since a view need not end in a null.
EM_JS(int, page_text, (int counter, char* buffer, int size),
      { return stringToUTF8(guizzoliPage.text(counter), buffer, size); });
// UTF8ToString copies the bytes into a JavaScript string, so the view has to live just for the
// call. It also stops at a null before the given length.
EM_JS(void, page_set_text, (int counter, const char* text, int length),
      { guizzoliPage.setText(counter, UTF8ToString(text, length)); });
EM_JS(void, page_set_font_color, (int counter, int r, int g, int b),
      { guizzoliPage.setFontColor(counter, r, g, b); });
EM_JS(void, page_set_left, (int circle, int left), { guizzoliPage.setLeft(circle, left); });
EM_JS(void, page_set_top, (int circle, int top), { guizzoliPage.setTop(circle, top); });
EM_JS(int, page_circle_width, (int circle), { return guizzoliPage.circleWidth(circle); });
EM_JS(int, page_circle_height, (int circle), { return guizzoliPage.circleHeight(circle); });
// The script receives a bool as the number 0 or 1, not as true or false.
EM_JS(void, page_set_visible, (int circle, bool visible),
      { guizzoliPage.setVisible(circle, visible); });
EM_JS(int, page_area_width, (), { return guizzoliPage.areaWidth(); });
EM_JS(int, page_area_height, (), { return guizzoliPage.areaHeight(); });
EM_JS(void, page_set_area_caption, (const char* caption, int length),
      { guizzoliPage.setAreaCaption(UTF8ToString(caption, length)); });
EM_JS(bool, page_checked, (int level), { return guizzoliPage.checked(level); });
EM_JS(void, page_set_level_enabled, (int level, bool enabled),
      { guizzoliPage.setLevelEnabled(level, enabled); });
EM_JS(void, page_set_button_enabled, (int button, bool enabled),
      { guizzoliPage.setButtonEnabled(button, enabled); });
EM_JS(void, page_set_timer_enabled, (bool enabled), { guizzoliPage.setTimerEnabled(enabled); });
EM_JS(void, page_set_timer_interval, (int milliseconds),
      { guizzoliPage.setTimerInterval(milliseconds); });
EM_JS(void, page_play, (int sound), { guizzoliPage.play(sound); });
EM_JS(int, page_show_message, (const char* text, int length),
      { return guizzoliPage.showMessage(UTF8ToString(text, length)); });

namespace guizzoli {

namespace {

// The page works with these numbers, so reordering an enumeration changes what the script is told.
template <typename Enum> int number(Enum value) {
    return static_cast<int>(value);
}

// Counts UTF-8 bytes, not characters: "Perché" is 6 characters but 7 bytes.
int length(std::string_view text) {
    return static_cast<int>(text.size());
}

} // namespace

// A number not in the map, such as one reported closed a second time, is ignored.
void PageBoard::boxClosed(int box) {
    const auto found = openBoxes_.find(box);
    if (found == openBoxes_.end()) {
        return;
    }
    // This copy keeps the object alive once its entry is gone. The entry goes before close()
    // because the game may continue inside that call and show another box: the map is then already
    // up to date, and no iterator is used afterwards.
    const std::shared_ptr<BoxClosed::Closing> closing = found->second;
    openBoxes_.erase(found);
    closing->close(); // may open further boxes before it returns
}

std::string PageBoard::text(Counter counter) const {
    // The longest such number, "-2147483648", takes 11 bytes and its null one more. stringToUTF8
    // stays within the size it is given, so a longer text would be cut to 31 bytes.
    std::array<char, 32> buffer{}; // a counter holds a 32-bit number
    // The count leaves out the closing null: "19" gives 2, and the string is built from exactly
    // those two bytes.
    const int written = page_text(number(counter), buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(written));
}

void PageBoard::setText(Counter counter, std::string_view text) {
    page_set_text(number(counter), text.data(), length(text));
}

void PageBoard::setFontColor(Counter counter, TColor color) {
    page_set_font_color(number(counter), color.r, color.g, color.b);
}

void PageBoard::setLeft(Circle circle, int left) {
    page_set_left(number(circle), left);
}

void PageBoard::setTop(Circle circle, int top) {
    page_set_top(number(circle), top);
}

int PageBoard::width(Circle circle) const {
    return page_circle_width(number(circle));
}

int PageBoard::height(Circle circle) const {
    return page_circle_height(number(circle));
}

void PageBoard::setVisible(Circle circle, bool visible) {
    page_set_visible(number(circle), visible);
}

int PageBoard::areaWidth() const {
    return page_area_width();
}

int PageBoard::areaHeight() const {
    return page_area_height();
}

void PageBoard::setAreaCaption(std::string_view caption) {
    page_set_area_caption(caption.data(), length(caption));
}

bool PageBoard::checked(Level level) const {
    return page_checked(number(level));
}

void PageBoard::setEnabled(Level level, bool enabled) {
    page_set_level_enabled(number(level), enabled);
}

// Levels and buttons are numbered separately, so the same number can mean one of either; a page
// function for each keeps them apart.
void PageBoard::setEnabled(Button button, bool enabled) {
    page_set_button_enabled(number(button), enabled);
}

void PageBoard::setTimerEnabled(bool enabled) {
    page_set_timer_enabled(enabled);
}

void PageBoard::setTimerInterval(int milliseconds) {
    page_set_timer_interval(milliseconds);
}

void PageBoard::randomize() {
    random_.randomize();
}

int PageBoard::random(int n) {
    return random_.random(n);
}

void PageBoard::play(Sound sound) {
    page_play(number(sound));
}

// If the page answers 3, the entry under 3 waits until boxClosed(3) finds it, closes it and so
// lets the game continue.
BoxClosed PageBoard::showMessage(std::string_view text) {
    const int box = page_show_message(text.data(), length(text));
    if (box == 0) { // the page is closed: nobody is there to close the box
        // Nothing is filed here, since no closing will be reported for this message.
        return {};
    }
    auto closing = std::make_shared<BoxClosed::Closing>();
    // The number must differ from those of the boxes still open: emplace leaves an existing entry
    // as it is, and the new box's awaiter would never be told. The map and the returned BoxClosed
    // refer to the same Closing, which is how the page's report reaches the game.
    openBoxes_.emplace(box, closing);
    return BoxClosed(closing);
}

} // namespace guizzoli
