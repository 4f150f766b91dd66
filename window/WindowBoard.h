#pragma once

#include "Game.h"
#include "LayoutScale.h"
#include "RandomSource.h"

#include <QString>

#include <array>

class QPushButton;
class QRadioButton;
class QWidget;

namespace guizzoli {

class CircleShape;
class CounterDisplay;
class FocusKeeper;
class PlayArea;
class Sounds;
class TickTimer;

/// The window's controls the game reads and writes, each array in the order of the game's enum.
struct BoardControls {
    PlayArea* area = nullptr;
    std::array<CircleShape*, 3> circles{};     ///< by Circle
    std::array<CounterDisplay*, 4> counters{}; ///< by Counter
    std::array<QRadioButton*, 4> levels{};     ///< by Level
    std::array<QPushButton*, 2> buttons{};     ///< by Button
    TickTimer* timer = nullptr;
};

/// The window's controls lent to the game as its Board, in designed units. Message boxes open
/// over `owner` under `title`.
class WindowBoard final : public Board {
public:
    WindowBoard(const BoardControls& controls, LayoutScale scale, Sounds& sounds,
                FocusKeeper& focus, QWidget& owner, QString title);

    /// Once the window is closed the player hears and sees no more, and the timer stays stopped:
    /// the game's code still on the stack may go on touching controls.
    void close();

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
    CounterDisplay& display(Counter counter) const;
    CircleShape& shape(Circle circle) const;
    QRadioButton& selector(Level level) const;

    BoardControls controls_;
    LayoutScale scale_;
    Sounds& sounds_;
    FocusKeeper& focus_;
    QWidget& owner_;
    QString title_;
    RandomSource random_;
    bool closed_ = false;
};

} // namespace guizzoli
