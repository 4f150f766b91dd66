#include "WindowTest.h"

#include "CircleShape.h"
#include "PlayerTexts.h"
#include "TickTimer.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace guizzoli::testing {
namespace {

/// A screen reader is listening: only then does Qt hand on events. It starts listening before the
/// window is made, as when one is already running, so the interfaces made while widgets are being
/// built must be the right ones too.
class ScreenReaderListening {
public:
    ScreenReaderListening() { platformAccessibility().setActive(true); }
    ~ScreenReaderListening() { platformAccessibility().setActive(false); }

private:
    static QPlatformAccessibility& platformAccessibility() {
        return *QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};

/// The events Qt would hand a screen reader, as (object, type).
class AnnouncedEvents {
public:
    AnnouncedEvents() : previous_(QAccessible::installUpdateHandler(note)) { log().clear(); }
    ~AnnouncedEvents() { QAccessible::installUpdateHandler(previous_); }

    int count(const QObject* object, QAccessible::Event type) const {
        return static_cast<int>(
            std::count(log().begin(), log().end(),
                       std::pair<const QObject*, QAccessible::Event>(object, type)));
    }

private:
    using Log = std::vector<std::pair<const QObject*, QAccessible::Event>>;
    static Log& log() {
        static Log events;
        return events;
    }
    static void note(QAccessibleEvent* event) {
        log().emplace_back(event->object(), event->type());
    }

    QAccessible::UpdateHandler previous_;
};

class AccessibilityTest : private ScreenReaderListening, public WindowTest {
protected:
    static QAccessibleInterface* accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QString name(QObject* object) { return accessible(object)->text(QAccessible::Name); }
    QObject* control(const char* objectName) const {
        const QString name = QString::fromUtf8(objectName);
        return form->objectName() == name ? form.get() : form->findChild<QObject*>(name);
    }
    static void press(QObject* circle) {
        QAccessibleActionInterface* actions = accessible(circle)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press comes from the event loop, as a click would.
        QCoreApplication::processEvents();
    }
    void tick() { emit timer()->tick(); }

    AnnouncedEvents announced;
};

struct Heard {
    const char* control;
    const char* name;
    QAccessible::Role role;
};

// Every control of the window is heard under an Italian name and as what it is.
TEST_F(AccessibilityTest, everyControlIsHeardUnderItsItalianNameAndRole) {
    const Heard table[] = {
        {"Form1", "Guizzoli", QAccessible::Window},
        {"Inizia", "Inizia", QAccessible::Button},
        {"Stop", "Stop", QAccessible::Button},
        {"lbDifficolta", "Difficoltà:", QAccessible::Grouping},
        {"Facile", "Facile", QAccessible::RadioButton},
        {"Medio", "Medio", QAccessible::RadioButton},
        {"Difficile", "Difficile", QAccessible::RadioButton},
        {"Impossibile", "Impossibile", QAccessible::RadioButton},
        {"AreaGioco", "Area di gioco", QAccessible::Pane},
        {"Comandi", "Comandi", QAccessible::Client},
        {"Cerchio", "Bersaglio", QAccessible::Button},
        {"Shape1", "Esca", QAccessible::Button},
        {"Shape2", "Esca", QAccessible::Button},
        {"Tempo", "Tempo: 20", QAccessible::StaticText},
        {"Centri", "Centri: 0", QAccessible::StaticText},
        {"Punteggio", "Punteggio: 0", QAccessible::StaticText},
        {"Tentativi", "Tentativi: 0", QAccessible::StaticText},
    };
    form->board().setText(Counter::Tempo, "20");
    for (const Heard& heardAs : table) {
        QObject* object = control(heardAs.control);
        ASSERT_NE(object, nullptr) << heardAs.control;
        ASSERT_NE(accessible(object), nullptr) << heardAs.control;
        EXPECT_EQ(name(object), QString::fromUtf8(heardAs.name)) << heardAs.control;
        EXPECT_EQ(accessible(object)->role(), heardAs.role) << heardAs.control;
    }
    // The play area also says what to do.
    EXPECT_EQ(accessible(control("AreaGioco"))->text(QAccessible::Description),
              QString::fromUtf8(expected::invitation));
}

// The levels are heard as members of "Difficoltà:": within it, once each, with their access
// keys, and checked and chosen as radio buttons.
TEST_F(AccessibilityTest, theLevelsAreHeardAsMembersOfTheirFrame) {
    QAccessibleInterface* group = accessible(control("lbDifficolta"));
    QAccessibleInterface* column = accessible(control("Comandi"));
    std::vector<QString> members;
    for (int i = 0; i < group->childCount(); ++i) {
        members.push_back(group->child(i)->text(QAccessible::Name));
        EXPECT_EQ(group->indexOfChild(group->child(i)), i);
    }
    EXPECT_EQ(members, (std::vector<QString>{"Facile", "Medio", "Difficile", "Impossibile"}));
    for (const char* name : {"Facile", "Medio", "Difficile", "Impossibile"}) {
        QAccessibleInterface* member = accessible(level(name));
        EXPECT_EQ(member->parent()->object(), control("lbDifficolta")) << name;
        EXPECT_EQ(column->indexOfChild(member), -1) << name << " heard twice";
    }
    const std::pair<const char*, const char*> accessKeys[] = {
        {"Facile", "Alt+A"}, {"Medio", "Alt+M"}, {"Difficile", "Alt+D"}, {"Impossibile", "Alt+P"}};
    for (const auto& [name, keys] : accessKeys) {
        EXPECT_EQ(QKeySequence(accessible(level(name))->text(QAccessible::Accelerator)),
                  QKeySequence(QString::fromUtf8(keys)))
            << name;
    }
    EXPECT_TRUE(accessible(level("Medio"))->state().checked);
    EXPECT_FALSE(accessible(level("Facile"))->state().checked);
    accessible(level("Facile"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents(); // chosen from the event loop, as a click comes
    EXPECT_TRUE(level("Facile")->isChecked());
    EXPECT_TRUE(accessible(level("Facile"))->state().checked);
}

// The menu's items are heard by their captions, with the keys that choose them.
TEST_F(AccessibilityTest, theMenuItemsAreHeardWithTheirShortcuts) {
    const std::pair<const char*, const char*> items[] = {
        {"Inizia", "F5"}, {"Stop", "F9"}, {"Esci", "F12"}, {"Informazioni", "F1"}};
    std::vector<std::pair<QString, QString>> found;
    for (QAction* menu : form->menuBar()->actions()) {
        QAccessibleInterface* list = accessible(menu->menu());
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            EXPECT_EQ(item->role(), QAccessible::MenuItem);
            found.emplace_back(item->text(QAccessible::Name), item->text(QAccessible::Accelerator));
        }
    }
    ASSERT_EQ(found.size(), std::size(items));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].first, QString::fromUtf8(items[i].first));
        EXPECT_EQ(found[i].second, QString::fromUtf8(items[i].second));
    }
}

// A counter is heard with its caption and its number, and a screen reader is told each time
// the number changes: as the countdown runs and as a hit counts.
TEST_F(AccessibilityTest, aCounterIsHeardWithItsNumberAndEachChangeIsAnnounced) {
    startGame("Facile");
    EXPECT_EQ(name(label("Tempo")), "Tempo: 20");
    EXPECT_EQ(name(label("Tentativi")), "Tentativi: 1");

    const int before = announced.count(label("Tempo"), QAccessible::NameChanged);
    tick();
    tick();
    EXPECT_EQ(name(label("Tempo")), "Tempo: 18");
    EXPECT_EQ(announced.count(label("Tempo"), QAccessible::NameChanged), before + 2);

    pressOnTarget();
    EXPECT_EQ(name(label("Centri")), "Centri: 1");
    EXPECT_EQ(name(label("Punteggio")), "Punteggio: 10");
    EXPECT_GE(announced.count(label("Centri"), QAccessible::NameChanged), 1);
}

/// The notification among the accessible descendants of `root`, if there is one.
QAccessibleInterface* notificationWithin(QAccessibleInterface* root) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == QAccessible::Notification) {
            return child;
        }
        if (QAccessibleInterface* found = notificationWithin(child)) {
            return found;
        }
    }
    return nullptr;
}

// The play area's invitation is a notification, which a screen reader speaks as it appears: there
// while idle, gone while a game runs, there again once the game has ended and the window is
// active again, and announced once each time.
TEST_F(AccessibilityTest, theInvitationIsANotificationHeardAsItAppears) {
    QAccessibleInterface* area = accessible(control("AreaGioco"));
    QAccessibleInterface* invitation = notificationWithin(area);
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->parent()->parent()->object(), control("AreaGioco"));
    EXPECT_GE(invitation->parent()->indexOfChild(invitation), 0);
    const auto there = [&] {
        return !invitation->state().invisible &&
               invitation->text(QAccessible::Name) == QString::fromUtf8(expected::invitation);
    };
    EXPECT_TRUE(there()) << "idle";

    startGame("Facile");
    EXPECT_TRUE(invitation->state().invisible) << "during a game";
    EXPECT_EQ(announced.count(invitation->object(), QAccessible::ObjectHide), 1);
    const int shownBefore = announced.count(invitation->object(), QAccessible::ObjectShow);

    button("Stop")->click();
    EXPECT_TRUE(there()) << "after the game";
    // Announced once the window is active again after the verdict's box, and only then.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return announced.count(invitation->object(), QAccessible::ObjectShow) == shownBefore + 1;
    }));
    EXPECT_TRUE(form->isActiveWindow());
    EXPECT_EQ(announced.count(invitation->object(), QAccessible::ObjectShow), shownBefore + 1);
}

// Each counter is heard once, caption and number together: the caption the eye reads beside the
// number is left out of what a screen reader presents, which would read "Tempo: Tempo: 20".
TEST_F(AccessibilityTest, eachCounterIsHeardOnceWithItsCaption) {
    const std::pair<const char*, const char*> counters[] = {{"lbTempo", "Tempo"},
                                                            {"lbCentri", "Centri"},
                                                            {"lbPunteggio", "Punteggio"},
                                                            {"LbTentativi", "Tentativi"}};
    for (const auto& [caption, number] : counters) {
        ASSERT_TRUE(label(caption)->isVisible()) << caption << " is on the screen";
        EXPECT_TRUE(accessible(label(caption))->state().invisible) << caption;
        EXPECT_FALSE(accessible(label(number))->state().invisible) << number;
    }
}

// Only the circles in play are there for a screen reader: none while idle, the target alone
// at Facile, the target and both decoys from Difficile.
TEST_F(AccessibilityTest, onlyTheCirclesInPlayAreVisibleToAScreenReader) {
    const struct {
        const char* level;
        bool decoysShown;
    } cases[] = {{"Facile", false}, {"Difficile", true}};
    for (const char* name : {"Cerchio", "Shape1", "Shape2"}) {
        EXPECT_TRUE(accessible(circle(name))->state().invisible) << "idle: " << name;
    }
    for (const auto& played : cases) {
        startGame(played.level);
        EXPECT_FALSE(accessible(circle("Cerchio"))->state().invisible) << played.level;
        for (const char* decoy : {"Shape1", "Shape2"}) {
            EXPECT_EQ(accessible(circle(decoy))->state().invisible, !played.decoysShown)
                << played.level << ": " << decoy;
        }
        button("Stop")->click();
    }
    EXPECT_GE(announced.count(circle("Cerchio"), QAccessible::ObjectShow), 2);
    EXPECT_GE(announced.count(circle("Cerchio"), QAccessible::ObjectHide), 2);
}

// A screen reader's press on the target is a hit, and on a decoy it earns the reproach, as a
// left press with the mouse would. A hit draws the target's place afresh, which may give the
// place it had, but not three times running (once in 10^15 games).
TEST_F(AccessibilityTest, thePressActionOfACircleIsALeftPress) {
    startGame("Difficile");
    const QRect before = circle("Cerchio")->geometry();
    bool jumped = false;
    for (int hits = 1; hits <= 3; ++hits) {
        press(circle("Cerchio"));
        jumped = jumped || circle("Cerchio")->geometry() != before;
    }
    EXPECT_EQ(text("Centri"), "3");
    EXPECT_EQ(text("Punteggio"), "90");
    EXPECT_TRUE(jumped) << "the target jumped";
    EXPECT_TRUE(heard.empty());

    press(circle("Shape1"));
    EXPECT_EQ(heard, (Perceptions{"beep", box(expected::lighterCircle)}));
    EXPECT_EQ(text("Centri"), "3");
}

// The press action answers the screen reader at once and presses from the event loop: a press on
// a decoy opens a box, which would otherwise keep the screen reader waiting until it is closed.
TEST_F(AccessibilityTest, thePressActionAnswersAtOnceAndPressesFromTheEventLoop) {
    startGame("Difficile");
    accessible(circle("Shape1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(heard.empty()) << "pressed before the action answered";
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, (Perceptions{"beep", box(expected::lighterCircle)}));
}

// Where the mouse could not press a circle, neither can a screen reader: hidden, or while a
// message box holds the window.
TEST_F(AccessibilityTest, aHiddenOrBlockedCircleIgnoresThePressAction) {
    press(circle("Cerchio")); // idle: hidden
    EXPECT_EQ(text("Centri"), "0");
    EXPECT_TRUE(heard.empty());

    startGame("Difficile");
    boxes.whenNextBoxOpens([this](NotificationBox& box) {
        press(circle("Cerchio"));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    press(circle("Shape2"));
    EXPECT_EQ(heard, (Perceptions{"beep", box(expected::lighterCircle)}));
    EXPECT_EQ(text("Centri"), "0");
}

/// An action a screen reader's user asks of one of the window's objects, named as the bus names it.
struct ScreenReaderCommand {
    const char* object;
    const char* action;
};

// While a box is open no action of a screen reader reaches the window, as no click does: idle and
// during a game, every action of every button, level, circle and menu item leaves the board as
// it was and the box the newest; and each answers before anything happens, so that the screen
// reader is never kept waiting for the life of a box.
TEST_F(AccessibilityTest, whileABoxIsOpenNoActionOfAScreenReaderReachesTheWindow) {
    const ScreenReaderCommand menu[] = {
        {"Inizia1", "Press"}, {"Stop1", "Press"}, {"Esci", "Press"}, {"Informazioni", "Press"}};
    const ScreenReaderCommand idle[] = {{"Inizia", "Press"},
                                        {"Inizia", "SetFocus"},
                                        {"Facile", "Toggle"},
                                        {"Facile", "SetFocus"},
                                        {"Impossibile", "Toggle"}};
    const ScreenReaderCommand playing[] = {
        {"Stop", "Press"}, {"Stop", "SetFocus"}, {"Cerchio", "Press"}, {"Shape1", "Press"}};
    const auto tryAll = [&](const auto& commands, const std::string& counters) {
        boxes.whenNextBoxOpens([&](NotificationBox& box) {
            for (const auto& list : {std::span<const ScreenReaderCommand>(commands),
                                     std::span<const ScreenReaderCommand>(menu)}) {
                for (const auto& [object, action] : list) {
                    QAccessibleActionInterface* actions =
                        accessible(control(object))->actionInterface();
                    ASSERT_TRUE(actions->actionNames().contains(QString::fromUtf8(action)))
                        << object << " offers " << actions->actionNames().join(u' ').toStdString();
                    actions->doAction(QString::fromUtf8(action));
                    QCoreApplication::processEvents();
                    EXPECT_EQ(NotificationBox::newest(), &box) << object << " " << action;
                    EXPECT_TRUE(box.isVisible()) << object << " " << action;
                }
            }
            EXPECT_EQ(text("Tentativi") + " " + text("Centri") + " " + text("Punteggio"), counters);
            EXPECT_TRUE(level("Difficile")->isChecked());
            EXPECT_NE(form->focusWidget(), level("Facile"));
            QTest::keyClick(&box, Qt::Key_Return);
        });
        heard.clear();
        key(Qt::Key_F1);
        EXPECT_EQ(heard, (Perceptions{"tada", box(expected::information)}));
        EXPECT_TRUE(form->isVisible());
    };
    level("Difficile")->click();
    tryAll(idle, "0 0 0");
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == button("Inizia"); }));
    EXPECT_TRUE(button("Inizia")->isEnabled()) << "a game started";

    startGame("Difficile");
    tryAll(playing, "1 0 0");
    EXPECT_TRUE(timer()->isEnabled()) << "the game ended";
}

// Once the box is closed the same actions act, each from the event loop after its answer: a menu
// item's press opens no box inside the screen reader's call.
TEST_F(AccessibilityTest, aScreenReadersActionsActFromTheEventLoopOnceNoBoxIsOpen) {
    const auto act = [this](const char* object, const char* action) {
        accessible(control(object))->actionInterface()->doAction(QString::fromUtf8(action));
    };
    act("Facile", "Toggle");
    act("Facile", "SetFocus");
    EXPECT_FALSE(level("Facile")->isChecked()) << "checked inside the call";
    QCoreApplication::processEvents();
    EXPECT_TRUE(level("Facile")->isChecked());
    EXPECT_EQ(form->focusWidget(), level("Facile"));

    act("Inizia1", "Press");
    EXPECT_EQ(text("Tentativi"), "0") << "started inside the call";
    QCoreApplication::processEvents();
    EXPECT_EQ(text("Tentativi"), "1");

    act("Informazioni", "Press");
    EXPECT_TRUE(heard.empty()) << "the box opened inside the call";
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, (Perceptions{"tada", box(expected::information)}));

    act("Stop", "Press");
    QCoreApplication::processEvents();
    EXPECT_FALSE(timer()->isEnabled());
}

// After a box the focus is back on the control that had it, where that still takes it: a screen
// reader's user goes on from where they were. A box while idle leaves every control as it was.
TEST_F(AccessibilityTest, afterABoxTheFocusIsBackWhereItWas) {
    level("Medio")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), level("Medio"));
    form->findChild<QAction*>(QStringLiteral("Informazioni"))->trigger();
    ASSERT_EQ(heard.back(), box(expected::information));
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == level("Medio"); }));
    EXPECT_EQ(announced.count(button("Inizia"), QAccessible::Focus), 0);
}

// Esc on the focused Stop ends the game and opens the verdict's box: the screen reader hears the
// box, not Stop taking the focus again on its way out (Qt announces a control told to drop the
// focus it holds as if it had taken it).
TEST_F(AccessibilityTest, theControlThatOpensABoxIsNotAnnouncedAgainAsTheBoxOpens) {
    button("Inizia")->click();
    button("Stop")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), button("Stop"));
    const int focusedBefore = announced.count(button("Stop"), QAccessible::Focus);
    int focusedWhileBoxOpen = -1;
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        // Once the box's OK is heard taking the focus, the window's deactivation is past.
        auto* ok = box.findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return announced.count(ok, QAccessible::Focus) > 0; }));
        focusedWhileBoxOpen = announced.count(button("Stop"), QAccessible::Focus);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(focusedWhileBoxOpen, focusedBefore);
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == button("Inizia"); }));
    EXPECT_EQ(announced.count(button("Stop"), QAccessible::Focus), focusedBefore);
}

// While a box is open no control of the window takes the focus, even as the window is given the
// activation before the box takes it back: a screen reader would announce a control out of reach.
TEST_F(AccessibilityTest, theWindowActivatedWhileABoxIsOpenFocusesNoControl) {
    button("Inizia")->click();
    button("Stop")->setFocus(Qt::TabFocusReason);
    const int focusedBefore = announced.count(button("Stop"), QAccessible::Focus);
    int focusedWhileBoxOpen = -1;
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.isActiveWindow(); }));
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.isActiveWindow(); }));
        focusedWhileBoxOpen = announced.count(button("Stop"), QAccessible::Focus);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    pressOnTarget(Qt::RightButton);
    EXPECT_EQ(focusedWhileBoxOpen, focusedBefore);
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == button("Stop"); }));
}

// A message box is an alert, announced as it appears, titled, with its whole text as the alert's
// own text and in the label inside it, and no description, which a screen reader would read again.
TEST_F(AccessibilityTest, aMessageBoxIsAnnouncedAsAnAlertWithItsText) {
    const QString information =
        QStringLiteral("Guizzoli \nby Morvane\nVersione 1.3.1.0 del 09/03/2001");
    bool checked = false;
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        QAccessibleInterface* alert = accessible(&box);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        EXPECT_EQ(alert->text(QAccessible::Name), QString::fromUtf8(title));
        EXPECT_EQ(alert->text(QAccessible::Description), QString());
        EXPECT_EQ(announced.count(&box, QAccessible::Alert), 1);
        ASSERT_NE(alert->textInterface(), nullptr);
        EXPECT_EQ(alert->textInterface()->text(0, alert->textInterface()->characterCount()),
                  information);
        std::vector<QString> labels;
        for (int i = 0; i < alert->childCount(); ++i) {
            if (alert->child(i)->role() == QAccessible::StaticText) {
                labels.push_back(alert->child(i)->text(QAccessible::Name));
            }
        }
        EXPECT_EQ(labels, std::vector<QString>{information});
        checked = true;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    form->findChild<QAction*>(QStringLiteral("Informazioni"))->trigger();
    EXPECT_TRUE(checked);
}

// A message wider than half the screen shows in lines, but is heard and read in braille as
// written: the alert's text and its label's name keep no break made for the screen.
TEST_F(AccessibilityTest, aMessageWrappedToTheScreenIsPresentedAsWritten) {
    const QString message = QStringLiteral("Ti consiglio una caraffa di caffè ed un paio "
                                           "d'occhiali !!! Ti consiglio una caraffa di caffè");
    bool checked = false;
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_TRUE(labels.front()->text().contains(QLatin1Char('\n'))) << "shown in lines";
        EXPECT_EQ(accessible(labels.front())->text(QAccessible::Name), message);
        QAccessibleTextInterface* alertText = accessible(&box)->textInterface();
        ASSERT_NE(alertText, nullptr);
        EXPECT_EQ(alertText->text(0, alertText->characterCount()), message);
        checked = true;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    showNotificationBox(form.get(), QString::fromUtf8(title), message);
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace guizzoli::testing
