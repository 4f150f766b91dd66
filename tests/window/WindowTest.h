#pragma once

#include "GamePrinters.h"
#include "OpenedBoxes.h"
#include "QtPrinters.h"
#include "Sounds.h"
#include "TForm1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;

namespace guizzoli {
class CircleShape;
class TickTimer;
} // namespace guizzoli

namespace guizzoli::testing {

/// What the player perceives, in order: each sound as it starts ("tada", "chord", "beep") and
/// each message box as it opens ("box <title>: <text>").
using Perceptions = std::vector<std::string>;

/// Sounds that are noted instead of played.
class RecordedSounds : public Sounds {
public:
    explicit RecordedSounds(Perceptions& log) : log_(log) {}
    void play(Sound sound) override;

private:
    Perceptions& log_;
};

/// The program's window as it is at start-up, shown and active, with its sounds and message
/// boxes noted.
class WindowTest : public ::testing::Test {
public:
    /// A box line as the log holds it.
    static std::string box(std::string_view text);

protected:
    WindowTest();
    ~WindowTest() override;

    /// The application title the window is given, as the program derives it from the name of its
    /// executable: unlike the window's caption "Guizzoli" and the tests' own application name, so
    /// that a box titled with either shows.
    static constexpr const char* title = "Giocatore_prova";

    QLabel* label(const char* name) const;
    std::string text(const char* counter) const;
    QPushButton* button(const char* name) const;
    QRadioButton* level(const char* name) const;
    CircleShape* circle(const char* name) const;
    TickTimer* timer() const;
    QWidget* focused() const;

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Presses a mouse button at a point of `target`, as real input: Qt finds what lies there.
    /// A press that reaches another widget fails the test: whatever it then did or did not do
    /// proves nothing of `target`.
    void pressAt(QWidget* target, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    /// The same press, failing nothing: returns the widget it reached, or none where a modal
    /// box blocked it.
    QWidget* pressReaching(QWidget* target, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void pressOnTarget(Qt::MouseButton button = Qt::LeftButton);
    void startGame(const char* levelName);

    /// Opens a fresh window, as the program starts, in place of any earlier one.
    void openWindow();

    Perceptions heard;
    RecordedSounds sounds{heard};
    OpenedBoxes boxes{[this](const OpenedBoxes::Seen& box) {
        heard.push_back("box " + box.title.toStdString() + ": " + box.text.toStdString());
    }};
    std::unique_ptr<TForm1> form;
};

} // namespace guizzoli::testing
