#include "WindowTest.h"

#include "CircleShape.h"
#include "PlayerTexts.h"
#include "TickTimer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace guizzoli::testing {
namespace {

/// A key as the keyboard sends it, through the window system; `repeat` marks an automatic repeat.
void sendKey(QWidget& window, Qt::Key key, bool repeat = false) {
    qt_handleKeyEvent(window.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, {}, repeat);
    qt_handleKeyEvent(window.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, {}, repeat);
}

class MenuTest : public WindowTest {
protected:
    /// Hits the target until the game is won: 21 hits.
    void win() {
        for (int presses = 0; text("Centri") != "21" && presses < 100; ++presses) {
            pressOnTarget();
        }
        ASSERT_EQ(text("Centri"), "21");
    }
};

// F5 starts a game; during one it starts a fresh game at once, counted as a new attempt and
// without a verdict for the interrupted one.
TEST_F(MenuTest, f5StartsAGameAndDuringOneAFreshOne) {
    key(Qt::Key_F5);
    EXPECT_EQ(text("Tentativi"), "1");
    pressOnTarget();
    ASSERT_EQ(text("Centri"), "1");

    key(Qt::Key_F5);
    EXPECT_EQ(text("Tentativi"), "2");
    EXPECT_EQ(text("Centri"), "0");
    EXPECT_EQ(text("Tempo"), "20");
    EXPECT_TRUE(heard.empty());
}

// Held down, F5 acts again at every automatic repeat.
TEST_F(MenuTest, aHeldF5StartsAGameAtEveryRepeat) {
    qt_handleKeyEvent(form->windowHandle(), QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    qt_handleKeyEvent(form->windowHandle(), QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, {}, true);
    qt_handleKeyEvent(form->windowHandle(), QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, {}, true);
    qt_handleKeyEvent(form->windowHandle(), QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(text("Tentativi"), "3");
}

// Shortcuts act on the plain key only.
TEST_F(MenuTest, shortcutsWithAModifierDoNothing) {
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        for (Qt::Key shortcut : {Qt::Key_F5, Qt::Key_F1, Qt::Key_F12}) {
            key(shortcut, held);
        }
    }
    EXPECT_EQ(text("Tentativi"), "0");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(form->isVisible());
}

// F9 before any game: the records were 0 already and there is no game to judge.
TEST_F(MenuTest, f9BeforeAnyGameShowsNothing) {
    key(Qt::Key_F9);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(button("Inizia")->isEnabled());
}

// The menu's stop clears the records before judging, so a won game sets both records every
// time it is judged again, where the Stop button would judge it against the records kept.
TEST_F(MenuTest, theMenusStopClearsTheRecordsBeforeJudging) {
    const Perceptions wonWithBothRecords{
        "tada",
        box(expected::bravo),
        "tada",
        box(std::string(expected::hitsRecordPrefix) + "21" +
            std::string(expected::hitsRecordSuffix)),
        "tada",
        box(std::string(expected::scoreRecordPrefix) + "420" +
            std::string(expected::scoreRecordSuffix)),
    };
    key(Qt::Key_Return);
    win();

    key(Qt::Key_F9);
    EXPECT_EQ(heard, wonWithBothRecords);
    EXPECT_FALSE(timer()->isEnabled());

    heard.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(heard, wonWithBothRecords) << "idle, the last game is judged again";
}

// F1 shows the information box after its sound, and the game counts down behind it.
TEST_F(MenuTest, f1ShowsTheInformationWhileTheGameGoesOn) {
    key(Qt::Key_Return);
    const std::string tempoBefore = text("Tempo");
    boxes.whenNextBoxOpens([&](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return text("Tempo") != tempoBefore; }))
            << "a tick arrived while the box was open";
        box.accept();
    });
    key(Qt::Key_F1);
    EXPECT_EQ(heard, (Perceptions{"tada", box(expected::information)}));
    EXPECT_TRUE(timer()->isEnabled());
    EXPECT_EQ(text("Tentativi"), "1");
}

// While a box is open the window takes no input: neither keys nor presses reach it.
TEST_F(MenuTest, theWindowTakesNoInputWhileABoxIsOpen) {
    key(Qt::Key_Return);
    boxes.whenNextBoxOpens([&](QMessageBox& box) {
        sendKey(*form, Qt::Key_F5);
        sendKey(*form, Qt::Key_Escape);
        pressOnTarget();
        box.accept();
    });
    key(Qt::Key_F1);
    EXPECT_EQ(text("Tentativi"), "1");
    EXPECT_EQ(text("Centri"), "0");
    EXPECT_TRUE(timer()->isEnabled());
}

// F12 closes the window during a game, without a verdict.
TEST_F(MenuTest, f12ClosesTheWindowWithoutAVerdict) {
    key(Qt::Key_Return);
    key(Qt::Key_F12);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace guizzoli::testing
