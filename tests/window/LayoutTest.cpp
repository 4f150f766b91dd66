#include "WindowTest.h"

#include "CircleShape.h"
#include "DesignedLayout.h"
#include "LayoutScale.h"
#include "PlayArea.h"
#include "WindowFonts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace guizzoli::testing {
namespace {

class LayoutTest : public WindowTest {
protected:
    LayoutScale scale = LayoutScale::forWindowFont(windowFont());

    QWidget* control(std::string_view name) const {
        return form->findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    PlayArea* playArea() const { return form->findChild<PlayArea*>(QStringLiteral("AreaGioco")); }
    QWidget* commands() const { return control("Comandi"); }
    QSize clientArea() const { return form->centralWidget()->size(); }
};

// The window opens at its designed place with a client area of its designed size.
TEST_F(LayoutTest, theWindowOpensAtItsDesignedPlaceAndSize) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Guizzoli"));
    EXPECT_EQ(form->pos(), QPoint(173, 125));
    EXPECT_EQ(clientArea(), scale.toPixels(designedClientArea));
}

// Every control stands where it was designed, relative to its parent's client area (the circles
// to the inside of the play area's edge), whatever the window font's height.
TEST_F(LayoutTest, everyControlStandsAtItsDesignedPlace) {
    for (const DesignedPlace& place : designedPlaces) {
        QWidget* widget = control(place.control);
        ASSERT_NE(widget, nullptr) << place.control;
        EXPECT_EQ(widget->x(), scale.toPixels(place.left)) << place.control;
        EXPECT_EQ(widget->y(), scale.toPixels(place.top)) << place.control;
    }
    EXPECT_EQ(playArea()->size(), scale.toPixels(QSize(350, 350)));
    EXPECT_EQ(commands()->size(), scale.toPixels(QSize(150, 350)));
}

// The game sees designed units: the play area 350 square and the circles 30 square.
TEST_F(LayoutTest, theGameSeesTheBoardInDesignedUnits) {
    EXPECT_EQ(form->areaWidth(), 350);
    EXPECT_EQ(form->areaHeight(), 350);
    for (Circle c : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
        EXPECT_EQ(form->width(c), 30);
        EXPECT_EQ(form->height(c), 30);
    }
    form->setLeft(Circle::Shape2, 319);
    form->setTop(Circle::Shape2, 7);
    EXPECT_EQ(circle("Shape2")->pos(), QPoint(scale.toPixels(319), scale.toPixels(7)));
}

// Circles created later lie above earlier ones where they overlap.
TEST_F(LayoutTest, laterCirclesLieAboveEarlierOnes) {
    for (Circle c : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
        form->setLeft(c, 100);
        form->setTop(c, 100);
        form->setVisible(c, true);
    }
    QWidget* field = playArea()->client();
    const QPoint middle = scale.toPixels(QRect(115, 115, 0, 0)).topLeft();
    EXPECT_EQ(field->childAt(middle), circle("Shape2"));
    form->setVisible(Circle::Shape2, false);
    EXPECT_EQ(field->childAt(middle), circle("Shape1"));
    form->setVisible(Circle::Shape1, false);
    EXPECT_EQ(field->childAt(middle), circle("Cerchio"));
}

// A number display grows to the right from its left edge as its number lengthens.
TEST_F(LayoutTest, aCounterGrowsToTheRightAsItsNumberLengthens) {
    QLabel* tentativi = label("Tentativi");
    const QRect one = tentativi->geometry();
    form->setText(Counter::Tentativi, "1000");
    EXPECT_EQ(tentativi->pos(), one.topLeft());
    EXPECT_GT(tentativi->width(), one.width());
    EXPECT_GE(tentativi->width(), tentativi->sizeHint().width()) << "nothing clipped";
}

// Maximised, the play area fills all but the command column, which keeps its width and its
// controls at the right edge; the game then sees the larger area. Restoring brings back the
// designed size.
TEST_F(LayoutTest, maximisedThePlayAreaFillsAllButTheCommandColumn) {
    const QPoint iniziaInColumn = button("Inizia")->pos();
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return clientArea().width() > scale.toPixels(500); }));

    EXPECT_EQ(commands()->width(), scale.toPixels(150));
    EXPECT_EQ(commands()->geometry().right(), clientArea().width() - 1);
    EXPECT_EQ(commands()->height(), clientArea().height());
    EXPECT_EQ(playArea()->geometry(),
              QRect(0, 0, clientArea().width() - scale.toPixels(150), clientArea().height()));
    EXPECT_EQ(button("Inizia")->pos(), iniziaInColumn);
    EXPECT_EQ(form->areaWidth(), scale.toDesigned(playArea()->width()));
    EXPECT_GT(form->areaWidth(), 350);

    form->showNormal();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return clientArea() == scale.toPixels(designedClientArea); }));
    EXPECT_EQ(form->areaWidth(), 350);
}

// The border cannot be dragged: any other size in the normal state snaps back.
TEST_F(LayoutTest, aResizedWindowSnapsBackToItsDesignedSize) {
    form->resize(form->size() + QSize(120, 80));
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return clientArea() == scale.toPixels(designedClientArea); }));
}

} // namespace
} // namespace guizzoli::testing
