#pragma once

#include "Sounds.h"
#include "TForm1.h"

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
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

/// Notes every message box as it opens and closes it with Enter, unless the test scripted what
/// to do while the next one is open (that script then has to close it).
class MessageBoxWatcher {
public:
    using WhileOpen = std::function<void(QMessageBox& box)>;

    explicit MessageBoxWatcher(Perceptions& log);
    void whenNextBoxOpens(WhileOpen whileOpen) { scripts_.push_back(std::move(whileOpen)); }

private:
    void look();

    Perceptions& log_;
    QTimer poll_;
    std::deque<WhileOpen> scripts_;
};

/// The program's window as it is at start-up, shown and active, with its sounds and message
/// boxes noted.
class WindowTest : public ::testing::Test {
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
    void pressAt(QWidget* target, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void pressOnTarget(Qt::MouseButton button = Qt::LeftButton);
    void startGame(const char* levelName);

    /// A box line as the log holds it.
    static std::string box(std::string_view text);

    Perceptions heard;
    RecordedSounds sounds{heard};
    MessageBoxWatcher boxes{heard};
    std::unique_ptr<TForm1> form;
};

} // namespace guizzoli::testing
