#include "WindowTest.h"

#include "PlayerTexts.h"
#include "TickTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace guizzoli::testing {
namespace {

class ClosingTest : public WindowTest {
protected:
    void winAGame() {
        key(Qt::Key_Return);
        for (int presses = 0; text("Centri") != "21" && presses < 100; ++presses) {
            pressOnTarget();
        }
        ASSERT_EQ(text("Centri"), "21");
    }
    /// Hits the target with the right button, as a player who gets the button wrong.
    void rightPressDuringAGame() {
        key(Qt::Key_Return);
        pressOnTarget(Qt::RightButton);
    }
};

struct BoxOpenAtClose {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> openBox;
    Perceptions heardUntilTheClose;
};

// Closing the main window while one of its boxes is open ends everything at once: the box goes
// with the window, and the rest of the verdict (the record announcements of a won game) or of
// the game makes no sound, opens no box and lets no tick through.
TEST_F(ClosingTest, closingTheWindowWhileABoxIsOpenEndsEverythingAtOnce) {
    const BoxOpenAtClose cases[] = {
        {"Esc after a won game",
         [this] { winAGame(); },
         [this] { key(Qt::Key_Escape); },
         {"tada", box(expected::bravo)}},
        {"F9 after a won game",
         [this] {
             winAGame();
             key(Qt::Key_Escape); // its verdict is closed by the watcher
             heard.clear();
         },
         [this] { key(Qt::Key_F9); },
         {"tada", box(expected::bravo)}},
        {"F1 during a game",
         [this] { key(Qt::Key_Return); },
         [this] { key(Qt::Key_F1); },
         {"tada", box(expected::information)}},
        {"a right press during a game",
         [] {},
         [this] { rightPressDuringAGame(); },
         {"beep", box(expected::leftButton)}},
    };
    for (const BoxOpenAtClose& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<TForm1>(sounds, QString::fromUtf8(title));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        heard.clear();
        c.prepare();

        bool boxClosedWithTheWindow = false;
        boxes.whenNextBoxOpens([&](QMessageBox& box) {
            form->close();
            boxClosedWithTheWindow = !box.isVisible();
            if (box.isVisible()) {
                box.done(0);
            }
        });
        // Whatever the game does after the close happens before this returns: boxes opened then
        // would be noted, and closed, by the watcher.
        c.openBox();

        EXPECT_EQ(heard, c.heardUntilTheClose);
        EXPECT_TRUE(boxClosedWithTheWindow);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(timer()->isEnabled());
    }
}

} // namespace
} // namespace guizzoli::testing
