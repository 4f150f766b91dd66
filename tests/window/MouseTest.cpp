#include "WindowTest.h"

#include "CircleShape.h"
#include "PlayArea.h"
#include "PlayerTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>

namespace guizzoli::testing {
namespace {

using MouseTest = WindowTest;

/// Notes where the target stands right after each press on it has been handled.
class PlacesAfterPresses {
public:
    explicit PlacesAfterPresses(CircleShape* target) {
        // Connected after the window's own handler, so it runs once the game has moved it.
        QObject::connect(target, &CircleShape::mouseDown, target,
                         [this, target] { places.push_back(target->geometry()); });
    }
    std::vector<QRect> places;
};

// A left press on the target is a hit: it counts, scores by the level and moves the target to
// a place drawn afresh. A draw may give the place it had (one in 320 × 320), never three times
// running but once in 10^15 games.
TEST_F(MouseTest, aLeftPressOnTheTargetIsAHit) {
    startGame("Medio");
    const QRect before = circle("Cerchio")->geometry();
    PlacesAfterPresses after(circle("Cerchio"));
    pressOnTarget();
    EXPECT_EQ(text("Centri"), "1");
    EXPECT_EQ(text("Punteggio"), "20");
    pressOnTarget();
    pressOnTarget();
    EXPECT_EQ(text("Centri"), "3");
    EXPECT_EQ(text("Punteggio"), "60");
    ASSERT_EQ(after.places.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(after.places, [&](QRect place) { return place != before; }))
        << "the target jumped";
    EXPECT_TRUE(heard.empty());
}

// The circles answer when the button goes down, not when it comes up: a hit counts, and a
// reproach is heard, before the button is released.
TEST_F(MouseTest, theCirclesAnswerThePressNotTheRelease) {
    struct Press {
        const char* level; ///< Medio shows no decoy that could cover the target
        const char* circle;
        Qt::MouseButton button;
        const char* centri;
        Perceptions heard;
    };
    const Press presses[] = {
        {"Medio", "Cerchio", Qt::LeftButton, "1", {}},
        {"Medio", "Cerchio", Qt::RightButton, "0", {"beep", box(expected::leftButton)}},
        {"Difficile", "Shape1", Qt::LeftButton, "0", {"beep", box(expected::lighterCircle)}},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.circle) + " " + std::to_string(int(press.button)));
        startGame(press.level);
        heard.clear();
        CircleShape* pressed = circle(press.circle);
        const QPoint point = pressed->mapTo(form.get(), pressed->rect().center());
        QTest::mousePress(form->windowHandle(), press.button, {}, point);
        EXPECT_EQ(text("Centri"), press.centri);
        EXPECT_EQ(heard, press.heard);
        QTest::mouseRelease(form->windowHandle(), press.button, {}, point);
        EXPECT_EQ(text("Centri"), press.centri) << "the release counts for nothing";
        EXPECT_EQ(heard, press.heard) << "the release counts for nothing";
        button("Stop")->click();
    }
}

// The mouse-down event knows only the left, right and middle buttons: the extra buttons of some
// mice (back, forward) do nothing on the target or on a decoy.
TEST_F(MouseTest, extraMouseButtonsDoNothingOnTheCircles) {
    startGame("Difficile");
    for (Qt::MouseButton extra : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton4}) {
        pressOnTarget(extra);
        pressAt(circle("Shape1"), circle("Shape1")->rect().center(), extra);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(text("Centri"), "0");
}

// The target takes a press anywhere in its square, also outside the drawn disc.
TEST_F(MouseTest, aPressOnACornerOfTheTargetsSquareIsAHit) {
    startGame("Facile"); // nothing moves but by a hit, and there are no decoys
    int hits = 0;
    for (QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        CircleShape* target = circle("Cerchio");
        const QPoint point(corner.x() * (target->width() - 1), corner.y() * (target->height() - 1));
        // A corner that lies under the play area's edge belongs to the edge.
        if (!target->visibleRegion().contains(point)) {
            continue;
        }
        pressAt(target, point);
        ++hits;
        EXPECT_EQ(text("Centri"), std::to_string(hits))
            << "corner " << point.x() << "," << point.y();
    }
    EXPECT_GT(hits, 0);
    EXPECT_TRUE(heard.empty());
}

// Other buttons on the target earn a reproach and count for nothing.
TEST_F(MouseTest, otherButtonsOnTheTargetEarnTheLeftButtonMessage) {
    startGame("Facile"); // no tick moves the target
    const QRect before = circle("Cerchio")->geometry();
    pressOnTarget(Qt::RightButton);
    pressOnTarget(Qt::MiddleButton);
    EXPECT_EQ(heard,
              (Perceptions{"beep", box(expected::leftButton), "beep", box(expected::leftButton)}));
    EXPECT_EQ(text("Centri"), "0");
    EXPECT_EQ(text("Punteggio"), "0");
    EXPECT_EQ(circle("Cerchio")->geometry(), before);
}

// A press on a shown decoy, with any button, earns the reproach and nothing else.
TEST_F(MouseTest, aPressOnADecoyEarnsTheLighterCircleMessage) {
    startGame("Difficile");
    pressAt(circle("Shape1"), circle("Shape1")->rect().center());
    pressAt(circle("Shape2"), circle("Shape2")->rect().center(), Qt::RightButton);
    EXPECT_EQ(heard, (Perceptions{"beep", box(expected::lighterCircle), "beep",
                                  box(expected::lighterCircle)}));
    EXPECT_EQ(text("Centri"), "0");
}

// Hidden circles take no press: outside a game a press where they stand reaches the play area
// beneath, and nothing happens.
TEST_F(MouseTest, hiddenCirclesTakeNoPresses) {
    for (const char* name : {"Cerchio", "Shape1"}) {
        CircleShape* hidden = circle(name);
        pressAt(hidden->parentWidget(), hidden->geometry().center());
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(text("Centri"), "0");
}

// A press on bare play area has no handler.
TEST_F(MouseTest, aPressBesideTheCirclesDoesNothing) {
    startGame("Difficile");
    QWidget* field = form->findChild<PlayArea*>(QStringLiteral("AreaGioco"))->client();
    std::optional<QPoint> bare;
    for (int y = 5; y < field->height() && !bare; y += 40) {
        for (int x = 5; x < field->width() && !bare; x += 40) {
            if (field->childAt(x, y) == nullptr) {
                bare = QPoint(x, y);
            }
        }
    }
    ASSERT_TRUE(bare.has_value());
    pressAt(field, *bare);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(text("Centri"), "0");
}

// The second press of a double click is a press of its own, judged where the circles stand
// after the first: a hit only if the target has landed under the pointer.
TEST_F(MouseTest, aDoubleClickOnTheTargetIsAHitThenASecondPress) {
    startGame("Facile");
    CircleShape* target = circle("Cerchio");
    const QPoint point = target->mapTo(form.get(), target->rect().center());
    PlacesAfterPresses after(target);
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, point);

    ASSERT_FALSE(after.places.empty());
    const bool landedUnderThePointer =
        after.places.front().contains(target->parentWidget()->mapFrom(form.get(), point));
    EXPECT_EQ(after.places.size(), landedUnderThePointer ? 2u : 1u);
    EXPECT_EQ(text("Centri"), landedUnderThePointer ? "2" : "1");
    EXPECT_TRUE(heard.empty());
}

// A decoy does not move when pressed, so both presses of a double click reach it.
TEST_F(MouseTest, aDoubleClickOnADecoyEarnsTheMessageTwice) {
    startGame("Difficile");
    CircleShape* decoy = circle("Shape1");
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                       decoy->mapTo(form.get(), decoy->rect().center()));
    EXPECT_EQ(heard, (Perceptions{"beep", box(expected::lighterCircle), "beep",
                                  box(expected::lighterCircle)}));
}

} // namespace
} // namespace guizzoli::testing
