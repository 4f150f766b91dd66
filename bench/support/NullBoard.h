#pragma once

#include "Game.h"
#include "RandomSource.h"

#include <array>
#include <string>

namespace guizzoli::bench {

/// A board with no window behind it: it keeps the counters' texts, because the game reads its
/// numbers back from them, and draws real random places, because a jump needs them; everything
/// else is dropped. What the game costs on it is the game's own cost.
class NullBoard final : public Board {
public:
    /// `selected` answers which level is checked; the play area has the designed size.
    explicit NullBoard(Level selected) : selected_(selected) {}

    std::string text(Counter counter) const override;
    void setText(Counter counter, std::string_view text) override;
    void setFontColor(Counter, TColor) override {}
    void setLeft(Circle, int) override {}
    void setTop(Circle, int) override {}
    int width(Circle) const override { return circleSide; }
    int height(Circle) const override { return circleSide; }
    void setVisible(Circle, bool) override {}
    int areaWidth() const override { return areaSide; }
    int areaHeight() const override { return areaSide; }
    void setAreaCaption(std::string_view) override {}
    bool checked(Level level) const override { return level == selected_; }
    void setEnabled(Level, bool) override {}
    void setEnabled(Button, bool) override {}
    void setTimerEnabled(bool) override {}
    void setTimerInterval(int) override {}
    void randomize() override { random_.randomize(); }
    int random(int n) override { return random_.random(n); }
    void play(Sound) override {}
    BoxClosed showMessage(std::string_view) override { return {}; }

private:
    static constexpr int circleSide = 30;
    static constexpr int areaSide = 350;

    Level selected_;
    std::array<std::string, 4> texts_{"0", "0", "0", "0"};
    RandomSource random_;
};

} // namespace guizzoli::bench
