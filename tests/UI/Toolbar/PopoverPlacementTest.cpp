#include "UI/Toolbar/PopoverPlacement.h"

#include <gtest/gtest.h>

using namespace vantrel;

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
        EXPECT_EQ(PopoverPlacement::below(c.anchor, card, c.window, screen), c.expected);
    }
    // Without a screen or a window to keep to, it stays centred.
    EXPECT_EQ(PopoverPlacement::below(QRect(0, 0, 40, 20), card, QRect(), QRect()), QPoint(20 - 160, 24));
}
