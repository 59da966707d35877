#include "UI/Toolbar/PopoverPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vantrel::PopoverPlacement {

QPoint below(const QRect& anchor, QSize size, const QRect& window, const QRect& screen, int gap)
{
    int left = anchor.left() + anchor.width() / 2 - size.width() / 2;
    const auto keepWithin = [&left, &size](const QRect& area) {
        if (area.isEmpty()) return;
        left = std::clamp(left, area.left(), std::max(area.left(), area.left() + area.width() - size.width()));
    };
    keepWithin(window);
    keepWithin(screen);
    return {left, anchor.bottom() + 1 + gap};
}

QPoint below(const QWidget& anchor, QSize size)
{
    const QRect global(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    const QScreen* screen = anchor.screen();
    return below(global, size, anchor.window()->geometry(), screen ? screen->availableGeometry() : QRect());
}

}  // namespace vantrel::PopoverPlacement
