#include "WindowTest.h"

#include "CircleShape.h"
#include "LayoutScale.h"
#include "PlayArea.h"
#include "PlayerTexts.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <string>

namespace guizzoli::testing {
namespace {

/// A control's place as designed, relative to its parent's client area, for a window font 13
/// pixels high.
struct Designed {
    const char* control;
    int left;
    int top;
    int width;
    int height;
};

constexpr Designed designed[] = {
    {"AreaGioco", 0, 0, 350, 350},    {"Cerchio", 80, 80, 30, 30},
    {"Shape1", 200, 80, 30, 30},      {"Shape2", 135, 230, 30, 30},
    {"Comandi", 350, 0, 150, 350},    {"lbTempo", 20, 90, 43, 13},
    {"lbCentri", 20, 125, 38, 13},    {"Tempo", 70, 79, 13, 29},
    {"Centri", 64, 114, 13, 29},      {"lbPunteggio", 20, 160, 62, 13},
    {"Punteggio", 88, 148, 13, 29},   {"LbTentativi", 20, 195, 55, 13},
    {"Tentativi", 82, 184, 13, 29},   {"lbDifficolta", 12, 230, 105, 105},
    {"Inizia", 37, 10, 75, 25},       {"Facile", 30, 250, 75, 17},
    {"Medio", 30, 270, 75, 17},       {"Difficile", 30, 290, 75, 17},
    {"Impossibile", 30, 310, 75, 17}, {"Stop", 37, 45, 75, 25},
};

/// The font the layout was drawn for, made here rather than taken from the window: the window's
/// sans serif, 11 pixels, which DejaVu Sans Condensed makes 13 pixels high. Where the desktop
/// lends another face, it lends this font the same one.
QFont designedFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

/// The layout's scale: the designed font's height over 13.
double designedScale() {
    return QFontMetrics(designedFont()).height() / 13.0;
}

/// A designed length in pixels: scaled by the designed font's height over 13, to the nearest
/// pixel.
int pixels(int length) {
    return static_cast<int>(std::lround(length * designedScale()));
}

QSize pixels(int designedWidth, int designedHeight) {
    return {pixels(designedWidth), pixels(designedHeight)};
}

/// A length in pixels as the game reads it, in designed units, to the nearest.
int designedUnits(int pixels) {
    return static_cast<int>(std::lround(pixels / designedScale()));
}

/// Where a control stands relative to the parent it is designed on: its own, but for the levels,
/// which stand in their frame and are designed on the command column, as the frame is.
QPoint placeAsDesigned(const QWidget& control) {
    if (qobject_cast<const QRadioButton*>(&control) != nullptr) {
        return control.mapTo(control.parentWidget()->parentWidget(), QPoint(0, 0));
    }
    return control.pos();
}

class LayoutTest : public WindowTest {
protected:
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
    EXPECT_EQ(clientArea(), pixels(500, 350));
}

// Every control stands where it was designed, relative to its parent's client area (the circles
// to the inside of the play area's edge), whatever the window font's height.
TEST_F(LayoutTest, everyControlStandsAtItsDesignedPlace) {
    for (const Designed& place : designed) {
        QWidget* widget = control(place.control);
        ASSERT_NE(widget, nullptr) << place.control;
        const QPoint at = placeAsDesigned(*widget);
        EXPECT_EQ(at.x(), pixels(place.left)) << place.control;
        EXPECT_EQ(at.y(), pixels(place.top)) << place.control;
        if (qobject_cast<QLabel*>(widget) != nullptr) {
            continue; // a label takes the size of its caption
        }
        EXPECT_EQ(widget->height(), pixels(place.height)) << place.control;
        if (qobject_cast<QRadioButton*>(widget) != nullptr) {
            EXPECT_GE(widget->width(), pixels(place.width)) << place.control;
        } else {
            EXPECT_EQ(widget->width(), pixels(place.width)) << place.control;
        }
    }
    EXPECT_EQ(playArea()->size(), pixels(350, 350));
    EXPECT_EQ(commands()->size(), pixels(150, 350));
}

// Every font height follows the layout scale, the designed font's height over 13: the window
// font is the designed one, the captions it in bold, the counters 24 designed pixels high; and
// no text outgrows its control.
TEST_F(LayoutTest, everyFontFollowsTheScaleAndNoTextIsClipped) {
    const QFontInfo windowFace(form->font());
    const double factor = designedScale();
    RecordProperty("windowFace", windowFace.family().toStdString());
    RecordProperty("layoutScale", std::to_string(factor));
    EXPECT_EQ(windowFace.family(), QFontInfo(designedFont()).family());
    EXPECT_EQ(windowFace.pixelSize(), QFontInfo(designedFont()).pixelSize());
    EXPECT_EQ(QFontMetrics(form->font()).height(), QFontMetrics(designedFont()).height());
    EXPECT_EQ(LayoutScale::forWindowFont(form->font()).toPixels(1300), std::lround(1300 * factor));

    for (const char* counter : {"Tempo", "Centri", "Punteggio", "Tentativi"}) {
        const QFontInfo face(label(counter)->font());
        EXPECT_EQ(face.family(), windowFace.family()) << counter;
        EXPECT_EQ(face.pixelSize(), std::lround(24 * factor)) << counter;
        EXPECT_FALSE(face.bold()) << counter;
    }
    for (const char* caption : {"lbTempo", "lbCentri", "lbPunteggio", "LbTentativi"}) {
        const QFontInfo face(label(caption)->font());
        EXPECT_EQ(face.family(), windowFace.family()) << caption;
        EXPECT_EQ(face.pixelSize(), windowFace.pixelSize()) << caption;
        EXPECT_TRUE(face.bold()) << caption;
    }

    for (QLabel* shown : commands()->findChildren<QLabel*>()) {
        const QFontMetrics metrics(shown->font());
        EXPECT_GE(shown->width(), metrics.horizontalAdvance(shown->text()))
            << shown->objectName().toStdString();
        EXPECT_GE(shown->height(), metrics.height()) << shown->objectName().toStdString();
    }
    for (QRadioButton* selector : commands()->findChildren<QRadioButton*>()) {
        EXPECT_GE(selector->width(), selector->sizeHint().width())
            << selector->objectName().toStdString();
    }
    for (QPushButton* glyphed : commands()->findChildren<QPushButton*>()) {
        const QString caption = glyphed->text().remove(QLatin1Char('&'));
        EXPECT_GT(glyphed->width(), QFontMetrics(glyphed->font()).horizontalAdvance(caption) +
                                        glyphed->iconSize().width())
            << glyphed->objectName().toStdString();
    }
    auto* frame = form->findChild<QGroupBox*>(QStringLiteral("lbDifficolta"));
    EXPECT_GT(frame->width(), QFontMetrics(frame->font()).horizontalAdvance(frame->title()));
}

// The levels stand inside the frame captioned "Difficoltà:", each where a click on it reaches it,
// not the frame, and in the window's regular face, not the frame caption's bold.
TEST_F(LayoutTest, theLevelsStandInTheirFrameUncoveredInTheWindowFont) {
    auto* frame = form->findChild<QGroupBox*>(QStringLiteral("lbDifficolta"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Difficoltà:"));
    const QRect inFrame = frame->rect();
    for (const char* name : {"Facile", "Medio", "Difficile", "Impossibile"}) {
        QRadioButton* selector = level(name);
        const QRect place(selector->mapTo(frame, QPoint(0, 0)), selector->size());
        EXPECT_TRUE(inFrame.contains(place)) << name << " stands outside its frame";
        const QPoint middle = selector->rect().center();
        EXPECT_EQ(form->childAt(selector->mapTo(form.get(), middle)), selector) << name;
        const QFontInfo face(selector->font());
        EXPECT_FALSE(face.bold()) << name;
        EXPECT_EQ(face.pixelSize(), QFontInfo(form->font()).pixelSize()) << name;
    }
}

/// Where the play area shows dark ink on its light background, its edge and the shown circles
/// left aside.
QRect inkedPart(QWidget& field) {
    const QImage image = field.grab().toImage();
    const int background = qGray(field.palette().color(field.backgroundRole()).rgb());
    QRect inked;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            QWidget* over = field.childAt(x, y);
            if ((over == nullptr || !over->isVisible()) &&
                qGray(image.pixel(x, y)) < background - 96) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    return inked;
}

/// How far below the top of a box `height` pixels high the ink of `text` has its middle, when
/// the text stands on one line in the box's middle: the line, the font's ascent and descent high,
/// centred in the box, its baseline the ascent below its top, and the ink about the baseline as
/// the font draws that text.
double inkMiddleOfACentredLine(const QFont& font, const QString& text, int height) {
    const QFontMetricsF metrics(font);
    const double lineTop = (height - (metrics.ascent() + metrics.descent())) / 2;
    return lineTop + metrics.ascent() + metrics.tightBoundingRect(text).center().y();
}

/// How far the middle of a centred line's ink may stand from where the font's exact metrics put
/// it: the line is drawn on whole pixels, its top rounded to a pixel row, up or down as the
/// release of Qt rounds it (Qt 6.8 with FreeType 2.13 sets it one pixel lower than Qt 6.4 with
/// the same metrics), and its baseline a whole-pixel ascent below that, its ascent and descent
/// off the font's exact ones by their own rounding.
double lineRoundingOf(const QFont& font) {
    const QFontMetrics whole(font);
    const QFontMetricsF exact(font);
    return 1 + std::abs(whole.ascent() - exact.ascent()) +
           std::abs(whole.descent() - exact.descent());
}

// The invitation is painted in the play area, on one line, in its middle, in the window font;
// a game clears it.
TEST_F(LayoutTest, theInvitationIsPaintedInTheMiddleOfThePlayArea) {
    QWidget& field = *playArea()->client();
    const QRect inked = inkedPart(field);
    ASSERT_FALSE(inked.isEmpty()) << "nothing painted";
    const QFontMetrics metrics(designedFont());
    const QString invitation = QString::fromUtf8(expected::invitation);
    const int advance = metrics.horizontalAdvance(invitation);
    EXPECT_LE(std::abs(inked.center().x() - field.rect().center().x()), 2);
    // A pixel row's ink fills it from its top edge to the next row's.
    const double inkMiddle = inked.top() + inked.height() / 2.0;
    EXPECT_NEAR(inkMiddle, inkMiddleOfACentredLine(designedFont(), invitation, field.height()),
                lineRoundingOf(designedFont()))
        << "the ink's rows " << inked.top() << " to " << inked.bottom() << " in a play area "
        << field.height() << " pixels high";
    EXPECT_GE(inked.width(), advance - 4);
    EXPECT_LE(inked.width(), advance + 1);
    EXPECT_LE(inked.height(), metrics.height()) << "one line";

    startGame("Facile");
    EXPECT_TRUE(inkedPart(field).isEmpty()) << "a game clears the invitation";
}

// The game sees designed units: the play area 350 square and the circles 30 square.
TEST_F(LayoutTest, theGameSeesTheBoardInDesignedUnits) {
    EXPECT_EQ(form->board().areaWidth(), 350);
    EXPECT_EQ(form->board().areaHeight(), 350);
    for (Circle c : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
        EXPECT_EQ(form->board().width(c), 30);
        EXPECT_EQ(form->board().height(c), 30);
    }
    form->board().setLeft(Circle::Shape2, 319);
    form->board().setTop(Circle::Shape2, 7);
    EXPECT_EQ(circle("Shape2")->pos(), QPoint(pixels(319), pixels(7)));
}

// Circles created later lie above earlier ones where they overlap.
TEST_F(LayoutTest, laterCirclesLieAboveEarlierOnes) {
    for (Circle c : {Circle::Cerchio, Circle::Shape1, Circle::Shape2}) {
        form->board().setLeft(c, 100);
        form->board().setTop(c, 100);
        form->board().setVisible(c, true);
    }
    QWidget* field = playArea()->client();
    const QPoint middle(pixels(115), pixels(115));
    EXPECT_EQ(field->childAt(middle), circle("Shape2"));
    form->board().setVisible(Circle::Shape2, false);
    EXPECT_EQ(field->childAt(middle), circle("Shape1"));
    form->board().setVisible(Circle::Shape1, false);
    EXPECT_EQ(field->childAt(middle), circle("Cerchio"));
}

// A number display grows to the right from its left edge as its number lengthens.
TEST_F(LayoutTest, aCounterGrowsToTheRightAsItsNumberLengthens) {
    QLabel* tentativi = label("Tentativi");
    const QRect one = tentativi->geometry();
    form->board().setText(Counter::Tentativi, "1000");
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
    ASSERT_TRUE(QTest::qWaitFor([this] { return clientArea().width() > pixels(500); }));

    EXPECT_EQ(commands()->width(), pixels(150));
    EXPECT_EQ(commands()->geometry().right(), clientArea().width() - 1);
    EXPECT_EQ(commands()->height(), clientArea().height());
    EXPECT_EQ(playArea()->geometry(),
              QRect(0, 0, clientArea().width() - pixels(150), clientArea().height()));
    EXPECT_EQ(button("Inizia")->pos(), iniziaInColumn);
    EXPECT_EQ(form->board().areaWidth(), designedUnits(playArea()->width()));
    EXPECT_GT(form->board().areaWidth(), 350);

    form->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([this] { return clientArea() == pixels(500, 350); }));
    EXPECT_EQ(form->board().areaWidth(), 350);
}

// The border cannot be dragged: any other size in the normal state snaps back.
TEST_F(LayoutTest, aResizedWindowSnapsBackToItsDesignedSize) {
    form->resize(form->size() + QSize(120, 80));
    EXPECT_TRUE(QTest::qWaitFor([this] { return clientArea() == pixels(500, 350); }));
}

/// The window as the tests' machine shows it: the designed face, DejaVu Sans Condensed, 13 pixels
/// high, so that a designed unit is a pixel. (The layout under another face is
/// with_another_face.sh's, which runs the LayoutTest suite alone.)
class WindowAtScaleOneTest : public WindowTest {
protected:
    void SetUp() override {
        const QFontInfo face(designedFont());
        ASSERT_EQ(face.family(), QStringLiteral("DejaVu Sans Condensed"))
            << "the tests' machine lacks the designed face (fonts-dejavu-extra)";
        ASSERT_EQ(QFontMetrics(designedFont()).height(), 13);
    }
};

// At scale 1 the client area is 500 × 350 pixels and the controls stand at their designed
// pixels, in fonts of their designed pixel heights.
TEST_F(WindowAtScaleOneTest, theWindowHasItsDesignedPixels) {
    EXPECT_EQ(form->centralWidget()->size(), QSize(500, 350));
    EXPECT_EQ(QFontMetrics(form->font()).height(), 13);
    EXPECT_EQ(QFontInfo(form->font()).pixelSize(), 11);
    for (const Designed& place : designed) {
        QWidget* widget = form->findChild<QWidget*>(QString::fromUtf8(place.control));
        ASSERT_NE(widget, nullptr) << place.control;
        EXPECT_EQ(placeAsDesigned(*widget), QPoint(place.left, place.top)) << place.control;
    }
    EXPECT_EQ(button("Inizia")->size(), QSize(75, 25));
    EXPECT_EQ(circle("Cerchio")->size(), QSize(30, 30));
    for (const char* counter : {"Tempo", "Centri", "Punteggio", "Tentativi"}) {
        EXPECT_EQ(QFontInfo(label(counter)->font()).pixelSize(), 24) << counter;
    }
    EXPECT_EQ(form->board().areaWidth(), 350);
}

} // namespace
} // namespace guizzoli::testing
