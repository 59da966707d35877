#include "Petal/Runtime/PetalPanelPlacement.h"

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalEntryChoice.h"

#include <algorithm>
#include <cmath>

namespace vantrel::PetalPanelPlacement {

double margin(const PetalDefinition& definition)
{
    const PetalAppearance& a = definition.appearance;
    const double shadow = std::fabs(a.shadowX) + a.shadowRadius + std::fabs(a.shadowY) + 24;
    const double glow = (a.glowOpacity + 1.8) * a.glowRadius;
    const double wider = shadow > glow ? shadow : glow;
    return std::max(wider, 48.0);
}

double splitRoom(const PetalDefinition& definition)
{
    for (const PetalLeaf& leaf : definition.orderedLeaves()) {
        if (!PetalEntryChoice::isSplitLeaf(leaf)) continue;
        const double room = definition.layout.diameter * 0.32;
        return std::isnan(room) ? 88 : std::clamp(room, 88.0, 112.0);
    }
    return 0;
}

double side(const PetalDefinition& definition)
{
    return (margin(definition) + splitRoom(definition)) * 2 + definition.layout.diameter;
}

std::optional<DisplayScreen> screenAt(QPointF point, const std::vector<DisplayScreen>& screens)
{
    for (const DisplayScreen& screen : screens) {
        const QRectF& f = screen.frame;
        if (point.x() >= f.left() && point.x() < f.right() && point.y() >= f.top() && point.y() < f.bottom())
            return screen;
    }
    if (screens.empty()) return std::nullopt;
    return screens.front();
}

QPointF keptInside(QPointF origin, QSizeF size, const std::optional<DisplayScreen>& screen)
{
    if (!screen) return origin;
    const QRectF& visible = screen->visibleFrame;
    const double x = std::min(std::max(origin.x(), visible.left()), visible.right() - size.width());
    const double y = std::min(std::max(origin.y(), visible.top()), visible.bottom() - size.height());
    return {x, y};
}

QPointF origin(QPointF center, double side, const std::vector<DisplayScreen>& screens)
{
    return keptInside(center - QPointF(side / 2, side / 2), QSizeF(side, side), screenAt(center, screens));
}

}  // namespace vantrel::PetalPanelPlacement
