#pragma once

#include "BoxClosed.h"
#include "Colors.h"
#include "Elements.h"
#include "Task.h"
#include "UnitVariables.h"

#include <string>
#include <string_view>

namespace guizzoli {

/// Everything the game reads and writes: the window's controls, its timer, the random source
/// and the notifications. The game keeps no model of its own apart from UnitVariables; the
/// window implements this for real, the tests with a scripted board that owns virtual time.
class Board {
public:
    virtual ~Board() = default;

    // Counter displays: the text is the counter's only copy.
    virtual std::string text(Counter counter) const = 0;
    virtual void setText(Counter counter, std::string_view text) = 0;
    virtual void setFontColor(Counter counter, TColor color) = 0;

    // Circles, positioned relative to the play area.
    virtual void setLeft(Circle circle, int left) = 0;
    virtual void setTop(Circle circle, int top) = 0;
    virtual int width(Circle circle) const = 0;
    virtual int height(Circle circle) const = 0;
    virtual void setVisible(Circle circle, bool visible) = 0;

    // Play area: its outer size, frame included, at the moment of asking.
    virtual int areaWidth() const = 0;
    virtual int areaHeight() const = 0;
    virtual void setAreaCaption(std::string_view caption) = 0;

    virtual bool checked(Level level) const = 0;
    virtual void setEnabled(Level level, bool enabled) = 0;
    virtual void setEnabled(Button button, bool enabled) = 0;

    /// Enabling an enabled timer changes nothing; enabling a disabled one starts a fresh period.
    virtual void setTimerEnabled(bool enabled) = 0;
    /// The same interval changes nothing; a new one restarts a running period.
    virtual void setTimerInterval(int milliseconds) = 0;

    /// Reseeds the program's one random source from the time of day.
    virtual void randomize() = 0;
    /// A uniform draw from 0 to n - 1.
    virtual int random(int n) = 0;

    // Notifications: a sound returns at once; a message box answers BoxClosed, which the game
    // awaits before its next step.
    virtual void play(Sound sound) = 0;
    virtual BoxClosed showMessage(std::string_view text) = 0;
};

/// The game's methods, named as the window's handlers and steps they are. Each reads the board
/// and the unit variables and changes them; nothing runs in the background. Those that may show a
/// message box are Tasks: they go on past the box once it is closed.
class Game {
public:
    explicit Game(Board& board) : board_(board) {}

    const UnitVariables& variables() const { return unit1_; }

    // The handlers the window's events run.
    Task FormCreate();
    void IniziaClick();
    Task StopClick();
    Task Timer1Timer();
    Task CerchioMouseDown(MouseButton button);
    Task ShapeMouseDown();

private:
    // The steps the handlers take.
    void IniziaGioco();
    Task Fine();
    Task Bravura();
    void SpostaCerchio();
    void SpostaCerchi();
    void CalcolaPunteggio();

    std::int32_t value(Counter counter) const;
    void setValue(Counter counter, std::int32_t value);
    void setLevelsEnabled(bool enabled);
    void moveToRandomPlace(Circle circle);
    Task notify(Sound sound, std::string text);

    Board& board_;
    UnitVariables unit1_;
};

} // namespace guizzoli
