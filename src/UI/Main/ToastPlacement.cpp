#include "UI/Main/ToastPlacement.h"

#include <algorithm>

namespace vantrel {

QRect ToastPlacement::clearOf(const QRect& preferred, const QRect& room, const QList<QRect>& popovers, int gap)
{
    const auto clear = [&popovers](const QRect& place) {
        return std::none_of(popovers.begin(), popovers.end(),
                            [&place](const QRect& popover) { return popover.intersects(place); });
    };
    if (clear(preferred)) return preferred;
    for (const QRect& popover : popovers) {
        const QRect candidates[] = {
            preferred.translated(0, popover.bottom() + 1 + gap - preferred.top()),
            preferred.translated(popover.right() + 1 + gap - preferred.left(), 0),
            preferred.translated(popover.left() - gap - 1 - preferred.right(), 0),
        };
        for (const QRect& place : candidates)
            if (room.contains(place) && clear(place)) return place;
    }
    return preferred.translated(0, std::max(0, room.bottom() - gap - preferred.bottom()));
}

}  // namespace vantrel
