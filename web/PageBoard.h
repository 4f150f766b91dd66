#pragma once

#include "Game.h"
#include "RandomSource.h"

#include <map>
#include <memory>

namespace guizzoli {

/// The page's elements lent to the game as its Board. The page's script owns them (see
/// page.js): every call goes there, so the counters' texts live in the page alone, as they live
/// in the window's labels on the desktop. Positions and sizes are in designed units: the page
/// scales the whole design to the viewport, so the game sees the designed play area.
class PageBoard final : public Board {
public:
    /// The page closed the box it opened as `box`: whoever awaits it goes on.
    void boxClosed(int box);

    std::string text(Counter counter) const override;
    void setText(Counter counter, std::string_view text) override;
    void setFontColor(Counter counter, TColor color) override;
    void setLeft(Circle circle, int left) override;
    void setTop(Circle circle, int top) override;
    int width(Circle circle) const override;
    int height(Circle circle) const override;
    void setVisible(Circle circle, bool visible) override;
    int areaWidth() const override;
    int areaHeight() const override;
    void setAreaCaption(std::string_view caption) override;
    bool checked(Level level) const override;
    void setEnabled(Level level, bool enabled) override;
    void setEnabled(Button button, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    void setTimerInterval(int milliseconds) override;
    void randomize() override;
    int random(int n) override;
    void play(Sound sound) override;
    BoxClosed showMessage(std::string_view text) override;

private:
    RandomSource random_;
    std::map<int, std::shared_ptr<BoxClosed::Closing>> openBoxes_;
};

} // namespace guizzoli
