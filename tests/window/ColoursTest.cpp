#include "WindowTest.h"

#include "CircleShape.h"
#include "PlayArea.h"
#include "PlayerColours.h"
#include "PlayerTexts.h"
#include "TickTimer.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <string>

namespace guizzoli::testing {
namespace {

TColor rgb(QColor color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

int distance(QColor a, QColor b) {
    const int r = a.red() - b.red();
    const int g = a.green() - b.green();
    const int bl = a.blue() - b.blue();
    return r * r + g * g + bl * bl;
}

/// The colour a label's text reaches the screen in: of all it paints, the pixel farthest from
/// its background. The strokes of a digit are solid ink; only their edges blend into the
/// background.
TColor inkOf(QWidget& label) {
    const QImage painted = label.grab().toImage();
    const QColor background = painted.pixelColor(0, 0);
    QColor ink = background;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QColor pixel = painted.pixelColor(x, y);
            if (distance(pixel, background) > distance(ink, background)) {
                ink = pixel;
            }
        }
    }
    return rgb(ink);
}

/// The colour a widget paints at a point of its own.
TColor paintedAt(QWidget& widget, QPoint point) {
    return rgb(widget.grab().toImage().pixelColor(point));
}

class ColoursTest : public WindowTest {
protected:
    TColor ink(const char* counter) const { return inkOf(*label(counter)); }
    void tick() { emit timer()->tick(); }
};

// The counters reach the screen in their colours through a whole won game: all blue at rest;
// Centri red up to 19 hits, yellow at 20, lime from 21; Tempo lime from 20 to 14, yellow from 13
// to 7, red from 6 to 0, still red while the verdict is shown, blue after it; Punteggio and
// Tentativi always blue; Centri keeps its last colour until the next game.
TEST_F(ColoursTest, theCountersShowTheirColourBandsThroughAWholeGame) {
    for (const char* counter : {"Tempo", "Centri", "Punteggio", "Tentativi"}) {
        EXPECT_EQ(ink(counter), expected::blue) << counter << " at start-up";
    }

    startGame("Facile"); // nothing moves but by a hit
    // The test gives every tick itself: the window's own clock is held back for this game.
    timer()->findChild<QTimer*>()->setInterval(24 * 60 * 60 * 1000);
    EXPECT_EQ(ink("Tempo"), expected::lime) << "Tempo 20";
    EXPECT_EQ(ink("Centri"), expected::red) << "Centri 0";
    for (int hits = 1; hits <= 21; ++hits) {
        pressOnTarget();
        ASSERT_EQ(text("Centri"), std::to_string(hits));
        EXPECT_EQ(ink("Centri"), expected::centriColour(hits)) << "Centri " << hits;
        EXPECT_EQ(ink("Punteggio"), expected::blue) << "Punteggio " << text("Punteggio");
    }
    for (int tempo = 19; tempo >= 0; --tempo) {
        tick();
        ASSERT_EQ(text("Tempo"), std::to_string(tempo));
        EXPECT_EQ(ink("Tempo"), expected::tempoColour(tempo)) << "Tempo " << tempo;
        EXPECT_EQ(ink("Tentativi"), expected::blue) << "Tempo " << tempo;
    }

    TColor inkDuringTheVerdict{};
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        inkDuringTheVerdict = ink("Tempo");
        box.accept();
    });
    tick(); // the 21st ends the game
    EXPECT_EQ(inkDuringTheVerdict, expected::red) << "Tempo while the verdict is shown";
    EXPECT_EQ(heard.front(), "tada") << "a won game";

    EXPECT_EQ(ink("Tempo"), expected::blue) << "Tempo after the game";
    EXPECT_EQ(ink("Centri"), expected::lime) << "Centri after the game";
    EXPECT_EQ(ink("Punteggio"), expected::blue);
    EXPECT_EQ(ink("Tentativi"), expected::blue);

    startGame("Facile");
    EXPECT_EQ(ink("Centri"), expected::red) << "the next game";
}

// The target is painted blue, the decoys the darker navy, whatever the level that shows them.
TEST_F(ColoursTest, theTargetIsBlueAndTheDecoysNavy) {
    for (const char* level : {"Difficile", "Impossibile"}) {
        startGame(level);
        for (const auto& [name, colour] : {std::pair{"Cerchio", expected::blue},
                                           {"Shape1", expected::navy},
                                           {"Shape2", expected::navy}}) {
            CircleShape& shown = *circle(name);
            ASSERT_TRUE(shown.isVisible()) << level << ' ' << name;
            EXPECT_EQ(paintedAt(shown, shown.rect().center()), colour) << level << ' ' << name;
        }
        button("Stop")->click();
    }
}

/// A desktop whose every colour role is a colour of its own, so that a control painted in
/// another role than its own shows.
class DistinctDesktopColours {
public:
    DistinctDesktopColours() : previous_(QApplication::palette()) {
        QPalette distinct;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            distinct.setColor(static_cast<QPalette::ColorRole>(role),
                              QColor::fromHsv(role * 360 / QPalette::NColorRoles, 160, 200));
        }
        QApplication::setPalette(distinct);
    }
    ~DistinctDesktopColours() { QApplication::setPalette(previous_); }
    DistinctDesktopColours(const DistinctDesktopColours&) = delete;
    DistinctDesktopColours& operator=(const DistinctDesktopColours&) = delete;

    static TColor desktop(QPalette::ColorRole role) {
        return rgb(QApplication::palette().color(role));
    }

private:
    QPalette previous_;
};

class DesktopColoursTest : protected DistinctDesktopColours, public WindowTest {};

// The play area is painted in the desktop's highlighted-text colour, the command column and the
// labels' backgrounds in the desktop's button face, and the captions in its window text.
TEST_F(DesktopColoursTest, theWindowIsPaintedInTheDesktopsColours) {
    QWidget& field = *form->findChild<PlayArea*>(QStringLiteral("AreaGioco"))->client();
    EXPECT_EQ(paintedAt(field, {5, 5}), desktop(QPalette::HighlightedText)) << "play area";
    EXPECT_EQ(paintedAt(field, {field.width() / 2, field.height() - 5}),
              desktop(QPalette::HighlightedText))
        << "play area";

    QWidget& commands = *form->findChild<QWidget*>(QStringLiteral("Comandi"));
    EXPECT_EQ(paintedAt(commands, {5, commands.height() - 5}), desktop(QPalette::Button))
        << "command column";
    for (const char* name : {"lbTempo", "Tempo", "lbCentri", "Centri", "lbPunteggio", "Punteggio",
                             "LbTentativi", "Tentativi"}) {
        EXPECT_EQ(paintedAt(*label(name), {0, 0}), desktop(QPalette::Button)) << name;
    }
    for (const char* caption : {"lbTempo", "lbCentri", "lbPunteggio", "LbTentativi"}) {
        EXPECT_EQ(inkOf(*label(caption)), desktop(QPalette::WindowText)) << caption;
    }
}

// The play area's panel and the command column stand out by a raised bevel one pixel wide: lit
// along the top and left in the desktop's light colour, shaded along the bottom and right in its
// dark one, their own colour just inside.
TEST_F(DesktopColoursTest, thePanelsStandOutByARaisedBevelOnePixelWide) {
    const std::pair<const char*, QWidget*> panels[] = {
        {"play area", form->findChild<PlayArea*>(QStringLiteral("AreaGioco"))->client()},
        {"command column", form->findChild<QWidget*>(QStringLiteral("Comandi"))},
    };
    for (const auto& [name, panel] : panels) {
        const int w = panel->width();
        const int h = panel->height();
        const TColor inside = rgb(panel->palette().color(panel->backgroundRole()));
        const std::pair<QPoint, TColor> edges[] = {
            {{w / 2, 0}, desktop(QPalette::Light)},
            {{0, h / 2}, desktop(QPalette::Light)},
            {{w / 2, h - 1}, desktop(QPalette::Dark)},
            {{w - 1, h / 2}, desktop(QPalette::Dark)},
            {{w / 2, 1}, inside},
            {{1, h / 2}, inside},
            {{w / 2, h - 2}, inside},
            {{w - 2, h / 2}, inside},
        };
        for (const auto& [point, colour] : edges) {
            EXPECT_EQ(paintedAt(*panel, point), colour)
                << name << " at " << point.x() << "," << point.y();
        }
    }
}

} // namespace
} // namespace guizzoli::testing
