#include "WindowTest.h"

#include "PlayerTexts.h"
#include "TickTimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <ostream>

namespace guizzoli::testing {
namespace {

class ClosingTest;

struct BoxAtClose {
    const char* name;
    void (ClosingTest::*prepare)();
    void (ClosingTest::*openBox)();
    Perceptions heardUntilTheClose;
};

void PrintTo(const BoxAtClose& box, std::ostream* out) {
    *out << box.name;
}

/// Each case in a window of its own, as the program starts.
class ClosingTest : public WindowTest, public ::testing::WithParamInterface<BoxAtClose> {
public:
    void winAGame() {
        key(Qt::Key_Return);
        for (int presses = 0; text("Centri") != "21" && presses < 100; ++presses) {
            pressOnTarget();
        }
        ASSERT_EQ(text("Centri"), "21");
    }
    void winAGameAndCloseItsVerdict() {
        winAGame();
        key(Qt::Key_Escape); // its boxes are closed with Enter
    }
    void startAGame() { key(Qt::Key_Return); }
    void doNothing() {}
    void pressEsc() { key(Qt::Key_Escape); }
    void pressF9() { key(Qt::Key_F9); }
    void pressF1() { key(Qt::Key_F1); }
    /// Hits the target with the right button, as a player who gets the button wrong.
    void rightPressDuringAGame() {
        key(Qt::Key_Return);
        pressOnTarget(Qt::RightButton);
    }
};

// Closing the main window while one of its boxes is open ends everything at once: the box goes
// with the window, and the rest of the verdict (the record announcements of a won game) or of
// the game makes no sound, opens no box and lets no tick through.
TEST_P(ClosingTest, closingTheWindowWhileABoxIsOpenEndsEverythingAtOnce) {
    (this->*GetParam().prepare)();
    heard.clear();

    bool boxClosedWithTheWindow = false;
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        form->close();
        boxClosedWithTheWindow = !box.isVisible();
        if (box.isVisible()) {
            box.done(0);
        }
    });
    // Whatever the game does after the close happens before this returns: boxes opened then
    // would be noted, and closed, like any other.
    (this->*GetParam().openBox)();

    EXPECT_EQ(heard, GetParam().heardUntilTheClose);
    EXPECT_TRUE(boxClosedWithTheWindow);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(timer()->isEnabled());
}

// The desktop's close of the main window ends the program while a box is open: no window is
// modal, since Qt would drop the close of a window a modal one blocks. Handed to the window as a
// window manager's close arrives, from inside the program's own loop, it closes the box and the
// window, nothing more is heard, and the program's loop returns.
TEST_P(ClosingTest, theDesktopsCloseWhileABoxIsOpenEndsTheProgram) {
    (this->*GetParam().prepare)();
    heard.clear();

    bool boxClosedWithTheWindow = false;
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "the desktop's close would be lost";
        QCloseEvent desktopsClose;
        QCoreApplication::sendEvent(form->windowHandle(), &desktopsClose);
        boxClosedWithTheWindow = !box.isVisible();
        if (box.isVisible() || form->isVisible()) {
            box.done(0);
            QApplication::exit(1); // the program would run on: its loop is left, to fail at once
        }
    });
    QTimer::singleShot(0, form.get(), [this] { (this->*GetParam().openBox)(); });
    // Bounds a program that closed its window yet runs on: it fails instead of hanging.
    QTimer runsOn;
    runsOn.setSingleShot(true);
    QObject::connect(&runsOn, &QTimer::timeout, [] { QApplication::exit(2); });
    runsOn.start(30'000);
    const int status = QApplication::exec();

    EXPECT_TRUE(boxClosedWithTheWindow);
    EXPECT_EQ(status, 0) << "1: the box or the window stayed open; 2: the program ran on";
    EXPECT_EQ(heard, GetParam().heardUntilTheClose);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(timer()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    EachBox, ClosingTest,
    ::testing::Values(BoxAtClose{"EscAfterAWonGame",
                                 &ClosingTest::winAGame,
                                 &ClosingTest::pressEsc,
                                 {"tada", WindowTest::box(expected::bravo)}},
                      BoxAtClose{"F9AfterAWonGame",
                                 &ClosingTest::winAGameAndCloseItsVerdict,
                                 &ClosingTest::pressF9,
                                 {"tada", WindowTest::box(expected::bravo)}},
                      BoxAtClose{"F1DuringAGame",
                                 &ClosingTest::startAGame,
                                 &ClosingTest::pressF1,
                                 {"tada", WindowTest::box(expected::information)}},
                      BoxAtClose{"RightPressDuringAGame",
                                 &ClosingTest::doNothing,
                                 &ClosingTest::rightPressDuringAGame,
                                 {"beep", WindowTest::box(expected::leftButton)}}),
    PrintedParamName());

} // namespace
} // namespace guizzoli::testing
