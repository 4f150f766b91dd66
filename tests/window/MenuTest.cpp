#include "WindowTest.h"

#include "CircleShape.h"
#include "PlayerTexts.h"
#include "TickTimer.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace guizzoli::testing {
namespace {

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

/// A menu item as the player finds it: its caption with the access key marked by "&", and the
/// key that chooses it from anywhere in the window.
struct DesignedItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
};

struct DesignedMenu {
    const char* name;
    const char* caption;
    std::vector<DesignedItem> items;
};

const DesignedMenu designedMenus[] = {
    {"File1",
     "&File",
     {{"Inizia1", "&Inizia", QKeySequence(Qt::Key_F5)},
      {"Stop1", "&Stop", QKeySequence(Qt::Key_F9)},
      {"Esci", "&Esci", QKeySequence(Qt::Key_F12)}}},
    {"N", "&?", {{"Informazioni", "I&nformazioni", QKeySequence(Qt::Key_F1)}}},
};

// The menu bar holds File and ?, in this order, with their items' captions, access keys and
// shortcuts, every item enabled and shown.
TEST_F(MenuTest, theMenusCaptionsAccessKeysAndShortcutsAreAsDesigned) {
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), qsizetype(std::size(designedMenus)));
    for (std::size_t m = 0; m < std::size(designedMenus); ++m) {
        const DesignedMenu& designed = designedMenus[m];
        QMenu* menu = bar[qsizetype(m)]->menu();
        ASSERT_NE(menu, nullptr) << designed.name;
        EXPECT_EQ(menu->objectName(), QString::fromUtf8(designed.name));
        EXPECT_EQ(bar[qsizetype(m)]->text(), QString::fromUtf8(designed.caption));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), qsizetype(designed.items.size())) << designed.name;
        for (std::size_t i = 0; i < designed.items.size(); ++i) {
            const DesignedItem& item = designed.items[i];
            QAction* action = items[qsizetype(i)];
            EXPECT_EQ(action->objectName(), QString::fromUtf8(item.name));
            EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
            EXPECT_EQ(action->shortcuts(), QList<QKeySequence>{item.shortcut}) << item.name;
            EXPECT_TRUE(action->isEnabled()) << item.name;
            EXPECT_TRUE(action->isVisible()) << item.name;
        }
    }
}

/// Counts how often each menu item is chosen, by its name.
class ChosenItems {
public:
    explicit ChosenItems(QWidget& window) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (!action->objectName().isEmpty()) {
                QObject::connect(
                    action, &QAction::triggered, &window,
                    [this, name = action->objectName().toStdString()] { ++counts_[name]; });
            }
        }
    }
    std::map<std::string, int> counts() const { return counts_; }

private:
    std::map<std::string, int> counts_;
};

// Each shortcut chooses its item on the plain key only: with Shift, Ctrl or Alt held it does
// nothing, during a game and after one.
TEST_F(MenuTest, eachShortcutActsOnThePlainKeyOnly) {
    const ChosenItems chosen(*form);
    const Qt::KeyboardModifier held[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    const std::pair<Qt::Key, const char*> shortcuts[] = {{Qt::Key_F5, "Inizia1"},
                                                         {Qt::Key_F9, "Stop1"},
                                                         {Qt::Key_F1, "Informazioni"},
                                                         {Qt::Key_F12, "Esci"}};
    key(Qt::Key_Return); // a game runs: F9 would judge it, F1 would open a box
    for (const auto& [shortcut, item] : shortcuts) {
        for (const Qt::KeyboardModifier modifier : held) {
            key(shortcut, modifier);
        }
        EXPECT_TRUE(chosen.counts().empty()) << item << " with a modifier";
    }
    EXPECT_EQ(text("Tentativi"), "1");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(form->isVisible());

    std::map<std::string, int> expected;
    for (const auto& [shortcut, item] : shortcuts) {
        key(shortcut);
        ++expected[item];
        EXPECT_EQ(chosen.counts(), expected) << item << " alone";
    }
    EXPECT_FALSE(form->isVisible()) << "F12 closed the window";
}

struct MenuAccess {
    const char* item;
    Qt::Key menuKey; ///< typed with Alt, opens the menu
    Qt::Key itemKey; ///< typed alone in the open menu, chooses the item
};

void PrintTo(const MenuAccess& access, std::ostream* out) {
    *out << access.item;
}

class MenuAccessKeyTest : public MenuTest, public ::testing::WithParamInterface<MenuAccess> {};

// Alt and the menu's underlined letter open it; the item's underlined letter then chooses it.
TEST_P(MenuAccessKeyTest, altAndTheMenusLetterThenTheItemsLetterChooseIt) {
    const ChosenItems chosen(*form);
    key(GetParam().menuKey, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        << "no menu opened";
    QTest::keyClick(QApplication::activePopupWidget(), GetParam().itemKey);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chosen.counts().empty(); }));
    EXPECT_EQ(chosen.counts(), (std::map<std::string, int>{{GetParam().item, 1}}));
}

INSTANTIATE_TEST_SUITE_P(EachItem, MenuAccessKeyTest,
                         ::testing::Values(MenuAccess{"Inizia1", Qt::Key_F, Qt::Key_I},
                                           MenuAccess{"Stop1", Qt::Key_F, Qt::Key_S},
                                           MenuAccess{"Esci", Qt::Key_F, Qt::Key_E},
                                           MenuAccess{"Informazioni", Qt::Key_Question, Qt::Key_N}),
                         PrintedParamName());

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
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return text("Tempo") != tempoBefore; }))
            << "a tick arrived while the box was open";
        box.accept();
    });
    key(Qt::Key_F1);
    EXPECT_EQ(heard, (Perceptions{"tada", box(expected::information)}));
    EXPECT_TRUE(timer()->isEnabled());
    EXPECT_EQ(text("Tentativi"), "1");
}

// While a box is open the window takes no input: no key, shortcut, access key or press reaches it,
// and the box stays open, the newest one, over a game that counts down behind it.
TEST_F(MenuTest, theWindowTakesNoInputWhileABoxIsOpen) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F5, Qt::NoModifier},     {Qt::Key_F9, Qt::NoModifier},
        {Qt::Key_F12, Qt::NoModifier},    {Qt::Key_F1, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_S, Qt::AltModifier},     {Qt::Key_S, Qt::NoModifier},
        {Qt::Key_F, Qt::AltModifier},     {Qt::Key_D, Qt::NoModifier},
    };
    key(Qt::Key_Return);
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        for (const auto& [pressed, modifiers] : keys) {
            const QString letter =
                modifiers == Qt::NoModifier && pressed >= Qt::Key_A && pressed <= Qt::Key_Z
                    ? QString(QChar(u'a' + (pressed - Qt::Key_A)))
                    : QString();
            qt_handleKeyEvent(form->windowHandle(), QEvent::KeyPress, pressed, modifiers, letter);
            qt_handleKeyEvent(form->windowHandle(), QEvent::KeyRelease, pressed, modifiers, letter);
            EXPECT_EQ(NotificationBox::newest(), &box)
                << QKeySequence(pressed | modifiers).toString().toStdString();
        }
        for (QWidget* pressed :
             {static_cast<QWidget*>(circle("Cerchio")), static_cast<QWidget*>(button("Stop"))}) {
            EXPECT_EQ(pressReaching(pressed, pressed->rect().center()), nullptr)
                << pressed->objectName().toStdString() << " took a press behind the box";
        }
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
        box.accept();
    });
    key(Qt::Key_F1);
    EXPECT_EQ(heard, (Perceptions{"tada", box(expected::information)}));
    EXPECT_EQ(text("Tentativi"), "1");
    EXPECT_EQ(text("Centri"), "0");
    EXPECT_TRUE(level("Medio")->isChecked()) << "the level's letter chose Difficile";
    EXPECT_TRUE(form->isVisible());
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
