#include "UI/Toolbar/PopoverPlacement.h"

#include "UI/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vantrel::PopoverPlacement {

using WindowPlacement::startWithin;

Placement place(const QRect& anchor, QSize size, const QRect& window, const QRect& screen, int scrollBarWidth)
{
    Placement placed;
    int height = size.height();
    int top = anchor.bottom() + 1 + gap;
    if (!screen.isEmpty()) {
        // A control off the screen's edge leaves at most the screen's height.
        const int roomBelow = std::min(screen.bottom() + 1 - top, screen.height());
        const int roomAbove = std::min(anchor.top() - gap - screen.top(), screen.height());
        if (height > roomBelow) {
            if (height > roomAbove) {
                // Neither side holds it whole: the roomier one holds as much
                // as it can, the rest scrolls.
                height = std::min({height, screen.height(), std::max({roomBelow, roomAbove, leastHeight})});
                size.rwidth() += scrollBarWidth;
            }
            if (height > roomBelow && roomAbove >= roomBelow) {
                placed.side = Side::above;
                top = anchor.top() - gap - height;
            }
        }
        // A control off the screen's edge leaves the popover at that edge;
        // one so tall that it left no room has the popover over it.
        top = startWithin(top, height, screen.top(), screen.bottom() + 1);
    }

    int left = anchor.left() + anchor.width() / 2 - size.width() / 2;
    for (const QRect& area : {window, screen})
        if (!area.isEmpty()) left = startWithin(left, size.width(), area.left(), area.right() + 1);

    placed.frame = QRect(left, top, size.width(), height);
    return placed;
}

Placement place(const QWidget& anchor, QSize size, int scrollBarWidth)
{
    const QRect global(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    // The screen under the control, which a window across two screens need
    // not share with the window's own.
    const QScreen* screen = QGuiApplication::screenAt(global.center());
    if (!screen) screen = anchor.screen();
    return place(global, size, anchor.window()->geometry(), screen ? screen->availableGeometry() : QRect(),
                 scrollBarWidth);
}

}  // namespace vantrel::PopoverPlacement
