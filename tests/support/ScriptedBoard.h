#pragma once

#include "Game.h"
#include "RandomSource.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace guizzoli::testing {

/// One thing the player perceives: a sound or a message box, in order.
struct Notification {
    enum class Kind { Sound, Box };
    Kind kind;
    Sound sound = Sound::Beep; ///< what a sound plays
    std::string text;          ///< what a box says
    friend bool operator==(const Notification&, const Notification&) = default;
};

Notification heard(Sound sound);
Notification box(std::string_view text);
std::ostream& operator<<(std::ostream& out, const Notification& notification);

/// A board that behaves as the window will, with virtual time: the timer keeps the window's
/// enable and interval rules and ticks only when the test advances the clock, and a message box
/// is a nested loop the test scripts (time may pass behind it) before closing it.
class ScriptedBoard : public Board {
public:
    struct CircleState {
        int left;
        int top;
        int width = 30;
        int height = 30;
        bool visible = true;
    };
    struct Draw {
        int n;
        int value;
    };
    using WhileBoxOpen = std::function<void(std::string_view text)>;

    ScriptedBoard();
    /// Fails the test for every box script that never ran: the checks inside it proved nothing.
    ~ScriptedBoard() override;
    ScriptedBoard(const ScriptedBoard&) = delete;
    ScriptedBoard& operator=(const ScriptedBoard&) = delete;

    /// Delivers the timer's ticks to this game.
    void connect(Game& game) { game_ = &game; }

    // What a test does.
    void advance(std::int64_t milliseconds);
    void tick(int count = 1); ///< advances to, and through, the next `count` ticks
    void select(Level level);
    void resizeArea(int width, int height);
    /// Scripts the next box: it opens, `whileOpen` runs (ticks may come), then it closes.
    /// Boxes not scripted close as soon as they open, unless whenUnscriptedBoxOpens says otherwise.
    void whenNextBoxOpens(WhileBoxOpen whileOpen) { boxScripts_.push_back(std::move(whileOpen)); }
    /// Scripts every box that has no script of its own, instead of closing it as soon as it opens.
    void whenUnscriptedBoxOpens(WhileBoxOpen whileOpen) { unscriptedBox_ = std::move(whileOpen); }
    /// From now on a box is still open when the call that shows it returns, as a page's dialog
    /// is, and stays open until the test closes it.
    void leaveBoxesOpen() { boxesLeftOpen_ = true; }
    /// Closes the newest box left open, as the player can close only the one on top.
    void closeNewestBox();

    // What a test reads.
    std::int64_t now() const { return now_; }
    std::int64_t nextTickAt() const { return nextTickAt_; }
    bool timerEnabled() const { return timerEnabled_; }
    int timerInterval() const { return timerInterval_; }
    TColor fontColor(Counter counter) const { return colors_.at(counter); }
    const CircleState& circle(Circle circle) const { return circles_.at(circle); }
    const std::string& areaCaption() const { return caption_; }
    bool enabled(Level level) const { return levelEnabled_.at(level); }
    bool enabled(Button button) const { return buttonEnabled_.at(button); }
    int openBoxes() const { return openBoxes_; }
    int reseeds() const { return reseeds_; }
    const std::vector<Draw>& draws() const { return draws_; }
    const std::vector<Notification>& notifications() const { return notifications_; }
    void forgetNotifications() { notifications_.clear(); }

    // Board
    std::string text(Counter counter) const override { return texts_.at(counter); }
    void setText(Counter counter, std::string_view text) override;
    void setFontColor(Counter counter, TColor color) override { colors_[counter] = color; }
    void setLeft(Circle c, int left) override { circles_[c].left = left; }
    void setTop(Circle c, int top) override { circles_[c].top = top; }
    int width(Circle c) const override { return circles_.at(c).width; }
    int height(Circle c) const override { return circles_.at(c).height; }
    void setVisible(Circle c, bool visible) override { circles_[c].visible = visible; }
    int areaWidth() const override { return areaWidth_; }
    int areaHeight() const override { return areaHeight_; }
    void setAreaCaption(std::string_view caption) override { caption_ = caption; }
    bool checked(Level level) const override { return level == selected_; }
    void setEnabled(Level level, bool enabled) override { levelEnabled_[level] = enabled; }
    void setEnabled(Button button, bool enabled) override { buttonEnabled_[button] = enabled; }
    void setTimerEnabled(bool enabled) override;
    void setTimerInterval(int milliseconds) override;
    void randomize() override;
    int random(int n) override;
    void play(Sound sound) override { notifications_.push_back(heard(sound)); }
    BoxClosed showMessage(std::string_view text) override;

private:
    Game* game_ = nullptr;
    std::int64_t now_ = 0;
    bool timerEnabled_ = true; // as the layout loads it, before the game first stops it
    int timerInterval_ = 1000;
    std::int64_t nextTickAt_ = 1000;
    std::map<Counter, std::string> texts_;
    std::map<Counter, TColor> colors_;
    std::map<Circle, CircleState> circles_;
    int areaWidth_ = 350;
    int areaHeight_ = 350;
    std::string caption_;
    Level selected_ = Level::Medio;
    std::map<Level, bool> levelEnabled_;
    std::map<Button, bool> buttonEnabled_;
    RandomSource random_;
    int reseeds_ = 0;
    std::vector<Draw> draws_;
    std::vector<Notification> notifications_;
    std::deque<WhileBoxOpen> boxScripts_;
    WhileBoxOpen unscriptedBox_;
    int openBoxes_ = 0;
    bool boxesLeftOpen_ = false;
    std::vector<std::shared_ptr<BoxClosed::Closing>> leftOpen_;
};

} // namespace guizzoli::testing
