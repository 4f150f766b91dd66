#include "NotificationBox.h"
#include "LineWrap.h"
#include "OpenedBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace guizzoli::testing {
namespace {

/// Boxes opened directly, without the window.
class NotificationBoxTest : public ::testing::Test {
protected:
    OpenedBoxes boxes;
};

/// The box's buttons, as the player sees them.
QList<QAbstractButton*> buttonsOf(const NotificationBox& box) {
    return box.findChildren<QAbstractButton*>();
}

// The box has the given title, no icon, one button "OK", shows the text alone, and stands in the
// middle of the screen.
TEST_F(NotificationBoxTest, aBoxIsTitledPlainAndCentredOnTheScreen) {
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();
    boxes.whenNextBoxOpens([](NotificationBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Guizzoli"));
        EXPECT_EQ(box.text(), QStringLiteral("Bravo !!!"));
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front()->text(), QStringLiteral("Bravo !!!"));
        EXPECT_EQ(labels.front()->textFormat(), Qt::PlainText);
        EXPECT_TRUE(labels.front()->pixmap().isNull()) << "no icon";
        ASSERT_EQ(buttonsOf(box).size(), 1);
        EXPECT_EQ(buttonsOf(box).front()->text(), QStringLiteral("OK"));
        EXPECT_TRUE(buttonsOf(box).front()->icon().isNull());
        EXPECT_TRUE(buttonsOf(box).front()->isVisible());
        const QPoint offCentre =
            box.frameGeometry().center() - box.screen()->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << "centred on the screen, not on the owner";
        box.accept();
    });
    showNotificationBox(&owner, QStringLiteral("Guizzoli"), QStringLiteral("Bravo !!!"));
    EXPECT_EQ(boxes.seen().size(), 1u);
}

struct ClosingWay {
    const char* name;
    std::function<void(NotificationBox&)> close;
};

// Enter, the keypad's Enter, Esc, the button and the title bar's close button each close the box.
TEST_F(NotificationBoxTest, everyWayOfClosingTheBoxReturns) {
    const ClosingWay ways[] = {
        {"Return", [](NotificationBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"keypad Enter",
         [](NotificationBox& box) { QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Escape", [](NotificationBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"the OK button",
         [](NotificationBox& box) { QTest::mouseClick(buttonsOf(box).front(), Qt::LeftButton); }},
        {"the close button", [](NotificationBox& box) { box.close(); }},
    };
    for (const ClosingWay& way : ways) {
        SCOPED_TRACE(way.name);
        boxes.whenNextBoxOpens([&way](NotificationBox& box) { way.close(box); });
        showNotificationBox(nullptr, QStringLiteral("Guizzoli"), QStringLiteral("Testo"));
    }
    EXPECT_EQ(boxes.seen().size(), std::size(ways));
}

// A box the program hides goes as a closed one does: its loop returns, and it holds no input.
TEST_F(NotificationBoxTest, aBoxHiddenByTheProgramReturnsAsIfClosed) {
    QWidget owner;
    owner.show();
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        // Should the loop run on, the box is closed after ten seconds, so that the test ends.
        QTimer::singleShot(10000, &box, [&box] {
            ADD_FAILURE() << "the box's loop ran on after the box was hidden";
            box.done(0);
        });
        box.hide();
    });
    showNotificationBox(&owner, QStringLiteral("Guizzoli"), QStringLiteral("Nascosta"));
    EXPECT_EQ(NotificationBox::newest(), nullptr);
}

// Boxes stack: while a later box is open the earlier one takes no input, and the activation that a
// click hands to the window behind goes back to the newest box.
TEST_F(NotificationBoxTest, onlyTheNewestBoxTakesInput) {
    QWidget owner;
    owner.show();
    boxes.whenNextBoxOpens([&](NotificationBox& first) {
        boxes.whenNextBoxOpens([&](NotificationBox& second) {
            QTest::keyClick(&first, Qt::Key_Return);
            QTest::keyClick(&first, Qt::Key_Escape);
            QTest::mouseClick(buttonsOf(first).front(), Qt::LeftButton);
            EXPECT_TRUE(first.isVisible());
            EXPECT_EQ(NotificationBox::newest(), &second);
            owner.activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return second.isActiveWindow(); }));
            QTest::keyClick(&second, Qt::Key_Return);
        });
        showNotificationBox(&owner, QStringLiteral("Guizzoli"), QStringLiteral("Seconda"));
        EXPECT_EQ(NotificationBox::newest(), &first);
        QTest::keyClick(&first, Qt::Key_Return);
    });
    showNotificationBox(&owner, QStringLiteral("Guizzoli"), QStringLiteral("Prima"));
    EXPECT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(NotificationBox::newest(), nullptr);
}

// A long line wraps at half the screen's width; line feeds of the text are kept.
TEST_F(NotificationBoxTest, longLinesWrapAtHalfTheScreensWidth) {
    QString longLine;
    for (int word = 0; word < 60; ++word) {
        longLine += QStringLiteral("parola%1 ").arg(word);
    }
    const QString text = QStringLiteral("Prima riga\n") + longLine.trimmed();
    boxes.whenNextBoxOpens([&](NotificationBox& box) {
        auto* label = box.findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        EXPECT_GT(lines.size(), 2);
        EXPECT_EQ(lines.front(), QStringLiteral("Prima riga"));
        const int halfScreen = box.screen()->geometry().width() / 2;
        for (const QString& line : lines) {
            EXPECT_LE(box.fontMetrics().horizontalAdvance(line), halfScreen) << line.toStdString();
        }
        // and no narrower: the next line's first word would not have fitted on the line before
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QString withNextWord =
                lines[i] + QLatin1Char(' ') + lines[i + 1].section(QLatin1Char(' '), 0, 0);
            EXPECT_GT(box.fontMetrics().horizontalAdvance(withNextWord), halfScreen)
                << lines[i].toStdString();
        }
        EXPECT_EQ(QStringList(lines.mid(1)).join(QLatin1Char(' ')), longLine.trimmed());
        box.accept();
    });
    showNotificationBox(nullptr, QStringLiteral("Guizzoli"), text);
    EXPECT_EQ(boxes.seen().size(), 1u);
}

/// How many lines of text `label` shows, from its height: each takes the font's line spacing.
int linesShown(const QLabel& label) {
    return qRound(static_cast<double>(label.contentsRect().height()) /
                  label.fontMetrics().lineSpacing());
}

// However long the message, the box shows the text wrapped at half the screen's width, and only
// so: the label must not wrap it again within a narrower limit of its own.
using NotificationBoxAtScale2Test = NotificationBoxTest;

TEST_F(NotificationBoxAtScale2Test, theTextIsWrappedOnceAtHalfTheScreensWidth) {
    boxes.whenNextBoxOpens([](NotificationBox& box) {
        EXPECT_EQ(box.screen()->geometry().width(), 640) << "run on a 1280 px screen at scale 2";
        if (auto* label = box.findChild<QLabel*>()) {
            EXPECT_EQ(
                label->text(),
                QStringLiteral("Ti consiglio una caraffa di caffè ed un paio d'occhiali\n!!!"));
            EXPECT_EQ(linesShown(*label), 2) << "the lines as shown in the box";
        } else {
            ADD_FAILURE() << "no label in the box";
        }
        box.accept();
    });
    showNotificationBox(
        nullptr, QStringLiteral("Guizzoli"),
        QStringLiteral("Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"));
    EXPECT_EQ(boxes.seen().size(), 1u);
}

// A short message leaves the box narrow, yet its title must still be read in the title bar: in
// bold, at the size of the desktop's title font, beside an icon and a close button each about
// twice that font's height wide.
TEST_F(NotificationBoxTest, aBoxIsWideEnoughForItsTitle) {
    const char* const titles[] = {"Guizzoli", "Guizzoli, il gioco dei riflessi"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        boxes.whenNextBoxOpens([title](NotificationBox& box) {
            QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            titleFont.setBold(true);
            const QFontMetrics metrics(titleFont);
            EXPECT_GE(box.width(), metrics.horizontalAdvance(QString::fromUtf8(title)) +
                                       2 * (2 * metrics.height()));
            box.accept();
        });
        showNotificationBox(nullptr, QString::fromUtf8(title), QStringLiteral("Bravo !!!"));
    }
    EXPECT_EQ(boxes.seen().size(), 2u);
}

struct WrapCase {
    const char* text;
    int maxWidthInChars;
    const char* wrapped;
};

// Breaks fall at blanks; a word wider than the limit stands alone; blanks at the ends stay.
TEST(LineWrapTest, breaksLinesAtBlanksWithinTheWidth) {
    const WrapCase cases[] = {
        {"Bravo !!!", 20, "Bravo !!!"},
        {"Guizzoli \nby Morvane", 20, "Guizzoli \nby Morvane"},
        {"uno due tre quattro", 8, "uno due\ntre\nquattro"},
        {"a lunghissimaparola b", 5, "a\nlunghissimaparola\nb"},
        {"", 5, ""},
    };
    // A fixed-pitch font makes widths a count of characters.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(mono);
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('x'));
    for (const WrapCase& c : cases) {
        EXPECT_EQ(wrapLines(QString::fromUtf8(c.text), metrics, c.maxWidthInChars * charWidth)
                      .toStdString(),
                  c.wrapped)
            << c.text;
    }
}

// The limit is inclusive: a line exactly as wide as it stays whole, one pixel more breaks it.
TEST(LineWrapTest, aLineExactlyAsWideAsTheLimitStaysWhole) {
    const QFontMetrics metrics(QApplication::font());
    const QString line = QStringLiteral("Devi essere più veloce; ritenta");
    const int width = metrics.horizontalAdvance(line);
    EXPECT_EQ(wrapLines(line, metrics, width), line);
    EXPECT_EQ(wrapLines(line, metrics, width - 1),
              QStringLiteral("Devi essere più veloce;\nritenta"));
}

} // namespace
} // namespace guizzoli::testing
