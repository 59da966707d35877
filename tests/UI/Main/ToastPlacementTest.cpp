#include "UI/Main/ToastPlacement.h"

#include <gtest/gtest.h>

using namespace vantrel;

// The card keeps its place when no popover is under it; otherwise it goes
// below the popover, else beside it, always inside the room; with no such
// place it goes to the bottom of the room.
TEST(ToastPlacement, StandsClearOfOpenPopoversInsideItsRoom)
{
    const QRect room(200, 60, 760, 740);                 // the canvas
    const QRect preferred(QPoint(400, 84), QSize(360, 64));  // below the toolbar
    const int gap = 12;
    struct Case {
        const char* what;
        QRect room;
        QList<QRect> popovers;
        QRect expected;
    };
    const Case cases[] = {
        {"no popover", room, {}, preferred},
        {"a popover elsewhere", room, {QRect(0, 64, 150, 300)}, preferred},
        {"below a popover", room, {QRect(100, 64, 680, 480)}, preferred.translated(0, 544 + gap - 84)},
        {"right of a tall popover", room, {QRect(100, 64, 380, 700)}, preferred.translated(480 + gap - 400, 0)},
        {"left of a tall popover", room, {QRect(700, 64, 300, 700)}, preferred.translated(700 - gap - 760, 0)},
        {"no room anywhere: at the bottom", room, {QRect(150, 64, 900, 700)},
         preferred.translated(0, room.bottom() - gap - preferred.bottom())},
        {"clear of two popovers", room, {QRect(100, 64, 680, 480), QRect(380, 540, 300, 100)},
         preferred.translated(0, 640 + gap - 84)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = ToastPlacement::clearOf(preferred, c.room, c.popovers, gap);
        EXPECT_EQ(placed, c.expected);
        EXPECT_EQ(placed.size(), preferred.size());
    }
}
