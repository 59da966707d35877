#include "UI/Toolbar/PopoverPlacement.h"

#include "Support/RectPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantrel::PopoverPlacement {
static void PrintTo(Side side, std::ostream* out) { *out << (side == Side::above ? "above" : "below"); }
}  // namespace vantrel::PopoverPlacement

using namespace vantrel;
using PopoverPlacement::Side;

// A popover opens centred below its control and moves sideways only as far
// as keeps it within the control's window, then within the screen.
TEST(PopoverPlacement, CentredBelowItsControlWithinTheWindowAndTheScreen)
{
    const QSize card(320, 400);
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        const char* what;
        QRect anchor;
        QRect window;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on both sides", QRect(800, 100, 100, 40), QRect(300, 60, 1280, 800), QPoint(850 - 160, 144)},
        {"a control near the window's left edge", QRect(316, 70, 88, 40), QRect(300, 60, 1280, 800), QPoint(300, 114)},
        {"a control near the window's right edge", QRect(1500, 70, 64, 40), QRect(300, 60, 1280, 800),
         QPoint(1580 - 320, 114)},
        {"a window at the screen's left edge", QRect(16, 70, 88, 40), QRect(0, 60, 1280, 800), QPoint(0, 114)},
        {"a window narrower than the card", QRect(610, 70, 40, 30), QRect(600, 60, 200, 500), QPoint(600, 104)},
        {"a window reaching past the screen", QRect(1800, 70, 80, 30), QRect(1000, 60, 1280, 800),
         QPoint(1920 - 320, 104)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PopoverPlacement::Placement placed = PopoverPlacement::place(c.anchor, card, c.window, screen);
        EXPECT_EQ(placed.frame, QRect(c.expected, card));
        EXPECT_EQ(placed.side, Side::below);
    }
    // Without a screen or a window to keep to, it stays centred below.
    EXPECT_EQ(PopoverPlacement::place(QRect(0, 0, 40, 20), card, QRect(), QRect()).frame,
              QRect(QPoint(20 - 160, 24), card));
}

// Up and down it keeps to the available area of the control's screen: below
// the control while it fits there, else above it while it fits there, else on
// the roomier side as tall as that side allows and wider by the scroll bar
// its content then needs.
TEST(PopoverPlacement, BelowThenAboveThenShorterWithinTheScreen)
{
    const QRect wide(0, 0, 1920, 1080);
    const QRect small(1920, 0, 1024, 600);  // a second, smaller screen on the right
    const QSize card(320, 400);
    const QSize browser(680, 480);
    const int bar = 8;
    struct Case {
        const char* what;
        QRect anchor;
        QSize size;
        QRect window;
        QRect screen;
        PopoverPlacement::Placement expected;
    };
    const Case cases[] = {
        {"a window low on the screen", QRect(316, 760, 88, 40), card, QRect(300, 750, 1280, 800), wide,
         {QRect(300, 760 - 4 - 400, 320, 400), Side::above}},
        {"just room below", QRect(800, 636, 100, 40), card, QRect(300, 626, 1280, 800), wide,
         {QRect(690, 680, 320, 400), Side::below}},
        {"a point too little below", QRect(800, 637, 100, 40), card, QRect(300, 627, 1280, 800), wide,
         {QRect(690, 637 - 4 - 400, 320, 400), Side::above}},
        {"a panel along the screen's bottom", QRect(800, 600, 100, 40), card, QRect(300, 590, 1280, 800),
         QRect(0, 0, 1920, 1040), {QRect(690, 600 - 4 - 400, 320, 400), Side::above}},
        {"a control under a panel along the screen's top", QRect(800, 0, 100, 40), card, QRect(300, -10, 1280, 800),
         QRect(0, 60, 1920, 1020), {QRect(690, 60, 320, 400), Side::below}},
        {"neither side holds it, more room below", QRect(2100, 100, 100, 40), browser, QRect(1920, 90, 900, 560),
         small, {QRect(1920, 144, 680 + bar, 600 - 144), Side::below}},
        {"neither side holds it, more room above", QRect(2100, 400, 100, 40), browser, QRect(1920, 390, 900, 560),
         small, {QRect(1920, 0, 680 + bar, 396), Side::above}},
        {"taller than the screen", QRect(2100, 100, 100, 40), QSize(320, 700), QRect(1920, 90, 900, 560), small,
         {QRect(2150 - 164, 144, 320 + bar, 600 - 144), Side::below}},
        {"a control above the screen's top edge", QRect(800, -100, 100, 40), card, QRect(300, -110, 1280, 800),
         wide, {QRect(690, 0, 320, 400), Side::below}},
        {"a control below the screen's bottom edge", QRect(800, 1100, 100, 40), card, QRect(300, 1090, 1280, 800),
         wide, {QRect(690, 1080 - 400, 320, 400), Side::above}},
        {"a control off the top, the popover taller than the screen", QRect(2100, -100, 100, 40),
         QSize(320, 700), QRect(1920, -110, 900, 560), small, {QRect(2150 - 164, 0, 320 + bar, 600), Side::below}},
        {"a control as tall as the screen", QRect(2100, 0, 100, 600), card, QRect(), small,
         {QRect(2150 - 164, 0, 320 + bar, PopoverPlacement::leastHeight), Side::above}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PopoverPlacement::Placement placed = PopoverPlacement::place(c.anchor, c.size, c.window, c.screen, bar);
        EXPECT_EQ(placed.frame, c.expected.frame);
        EXPECT_EQ(placed.side, c.expected.side);
        EXPECT_TRUE(c.screen.contains(placed.frame));
    }
}
