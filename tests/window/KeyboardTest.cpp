#include "WindowTest.h"

#include "PlayerTexts.h"
#include "TickTimer.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <utility>

namespace guizzoli::testing {
namespace {

using KeyboardTest = WindowTest;

// Enter presses the default button Inizia; Esc the cancel button Stop, which judges the game.
TEST_F(KeyboardTest, enterStartsAGameAndEscStopsItWithItsVerdict) {
    key(Qt::Key_Return);
    EXPECT_EQ(text("Tentativi"), "1");
    EXPECT_TRUE(timer()->isEnabled());
    EXPECT_FALSE(button("Inizia")->isEnabled());
    EXPECT_TRUE(button("Stop")->isEnabled());

    key(Qt::Key_Escape);
    EXPECT_EQ(heard, (Perceptions{"beep", box(expected::coffee)}));
    EXPECT_FALSE(timer()->isEnabled());
    EXPECT_TRUE(button("Inizia")->isEnabled());
}

// The keypad's Enter is Enter too.
TEST_F(KeyboardTest, keypadEnterStartsAGame) {
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(text("Tentativi"), "1");
}

// Enter and Esc act only with no Shift, Ctrl or Alt held.
TEST_F(KeyboardTest, enterAndEscWithAModifierDoNothing) {
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        key(Qt::Key_Return, held);
        EXPECT_EQ(text("Tentativi"), "0") << "Enter with modifier " << held;
    }
    key(Qt::Key_Return);
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        key(Qt::Key_Escape, held);
        EXPECT_TRUE(timer()->isEnabled()) << "Esc with modifier " << held;
    }
    EXPECT_TRUE(heard.empty());
}

// Between games Stop is disabled, so Esc does nothing: after a game, where a stop would judge
// that game again, no verdict comes.
TEST_F(KeyboardTest, escBetweenGamesDoesNothing) {
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    ASSERT_EQ(heard, (Perceptions{"beep", box(expected::coffee)}));
    ASSERT_FALSE(button("Stop")->isEnabled());

    key(Qt::Key_Escape);
    EXPECT_EQ(heard.size(), 2u) << "no second verdict";
    EXPECT_FALSE(timer()->isEnabled());
}

// Starting disables the focused Inizia, which leaves the focus to the window rather than to
// Stop: Enter then finds no enabled default button and does nothing.
TEST_F(KeyboardTest, enterDuringAGameDoesNothingUntilABoxHasClosed) {
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), nullptr);
    key(Qt::Key_Return);
    EXPECT_TRUE(timer()->isEnabled());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(text("Tentativi"), "1");
}

// Once a box has closed, the window gives the focus to its first enabled tab stop, which during
// a game is Stop: Enter then stops the game.
TEST_F(KeyboardTest, afterABoxClosesDuringAGameEnterStops) {
    key(Qt::Key_Return);
    pressOnTarget(Qt::RightButton);
    ASSERT_EQ(heard, (Perceptions{"beep", box(expected::leftButton)}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == button("Stop"); }));

    key(Qt::Key_Return);
    EXPECT_FALSE(timer()->isEnabled());
    EXPECT_EQ(heard.back(), box(expected::coffee));
}

// After a game the focus is back on Inizia once the verdict is closed, so Enter starts anew.
TEST_F(KeyboardTest, afterTheVerdictEnterStartsAnotherGame) {
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == button("Inizia"); }));
    key(Qt::Key_Return);
    EXPECT_EQ(text("Tentativi"), "2");
}

// Tab moves among Inizia, the selected level and Stop only, skipping what is disabled.
TEST_F(KeyboardTest, tabVisitsOnlyTheSelectedLevelBetweenTheButtons) {
    ASSERT_EQ(focused(), button("Inizia"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), level("Medio"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), button("Inizia")) << "Stop is disabled while idle";

    level("Impossibile")->click();
    button("Inizia")->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), level("Impossibile"));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), button("Inizia"));
}

// Whatever selects a level while a box is open, once the box has closed Tab reaches that level
// alone among the levels.
TEST_F(KeyboardTest, aLevelSelectedWhileABoxIsOpenIsTheOnlyLevelTabReachesAfterIt) {
    boxes.whenNextBoxOpens([this](NotificationBox& box) {
        level("Difficile")->setChecked(true);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    form->findChild<QAction*>(QStringLiteral("Informazioni"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return focused() == button("Inizia"); }));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), level("Difficile"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), button("Inizia"));
}

// However an unselected level took the focus, Tab from Inizia still reaches the selected one:
// Qt's own radio code would make the level focused last the group's tab stop.
TEST_F(KeyboardTest, tabReachesTheSelectedLevelWhicheverLevelWasFocusedLast) {
    const std::pair<const char*, std::function<void()>> focusings[] = {
        {"a screen reader's SetFocus",
         [this] {
             QAccessible::queryAccessibleInterface(level("Facile"))
                 ->actionInterface()
                 ->doAction(QAccessibleActionInterface::setFocusAction());
             QCoreApplication::processEvents();
         }},
        {"a mouse press let go outside it",
         [this] {
             const QPoint inWindow = level("Facile")->mapTo(form.get(), QPoint(2, 2));
             QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, inWindow);
             QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {},
                                 button("Inizia")->mapTo(form.get(), QPoint(2, 2)));
         }},
    };
    for (const auto& [how, focusFacile] : focusings) {
        focusFacile();
        ASSERT_EQ(focused(), level("Facile")) << how;
        ASSERT_TRUE(level("Medio")->isChecked()) << how;
        button("Inizia")->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), level("Medio")) << "after " << how;
    }
}

// Arrow keys move among the levels and select as they go, and the levels stay exclusive.
TEST_F(KeyboardTest, arrowKeysSelectTheNextLevel) {
    level("Medio")->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(level("Difficile")->isChecked());
    EXPECT_FALSE(level("Medio")->isChecked());
    EXPECT_EQ(focused(), level("Difficile"));
}

// The underlined letter acts alone, in either case, and with Alt (Qt's own way, which clicks
// after a short animation: hence the waits).
class AccessKeyTest : public WindowTest,
                      public ::testing::WithParamInterface<Qt::KeyboardModifier> {
protected:
    void type(Qt::Key letter) { key(letter, GetParam()); }
};

// A level's letter selects it and moves the focus to it.
TEST_P(AccessKeyTest, aLevelsLetterSelectsItAndTakesTheFocus) {
    const std::pair<Qt::Key, const char*> letters[] = {{Qt::Key_A, "Facile"},
                                                       {Qt::Key_D, "Difficile"},
                                                       {Qt::Key_P, "Impossibile"},
                                                       {Qt::Key_M, "Medio"}};
    for (const auto& [letter, name] : letters) {
        type(letter);
        EXPECT_TRUE(QTest::qWaitFor([&] { return level(name)->isChecked(); })) << name;
        EXPECT_EQ(focused(), level(name)) << name;
    }
}

// I presses Inizia and S presses Stop, each only while enabled: S after a game, where a stop
// would judge that game again, brings no second verdict, and I during a game starts none.
TEST_P(AccessKeyTest, theButtonsLettersStartAndStop) {
    type(Qt::Key_I);
    EXPECT_TRUE(QTest::qWaitFor([this] { return text("Tentativi") == "1"; }));
    type(Qt::Key_I);

    type(Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !timer()->isEnabled(); }));
    EXPECT_EQ(heard, (Perceptions{"beep", box(expected::coffee)}));
    EXPECT_EQ(text("Tentativi"), "1") << "I did nothing while Inizia was disabled";

    type(Qt::Key_S);
    EXPECT_FALSE(button("Stop")->isDown()) << "no click is under way";
    EXPECT_EQ(heard.size(), 2u) << "S did nothing while Stop was disabled";
}

// During a game the levels are disabled, and so are their letters.
TEST_P(AccessKeyTest, aDisabledLevelsLetterDoesNothing) {
    key(Qt::Key_Return);
    type(Qt::Key_A);
    EXPECT_FALSE(level("Facile")->isDown()) << "no click is under way";
    EXPECT_FALSE(level("Facile")->isChecked());
    EXPECT_TRUE(level("Medio")->isChecked());
}

std::string modifierName(const ::testing::TestParamInfo<Qt::KeyboardModifier>& param) {
    switch (param.param) {
    case Qt::ShiftModifier:
        return "UpperCase";
    case Qt::AltModifier:
        return "WithAlt";
    default:
        return "Alone";
    }
}

INSTANTIATE_TEST_SUITE_P(AloneOrUpperCaseOrWithAlt, AccessKeyTest,
                         ::testing::Values(Qt::NoModifier, Qt::ShiftModifier, Qt::AltModifier),
                         modifierName);

} // namespace
} // namespace guizzoli::testing
