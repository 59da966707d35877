#include "Input/ScrollToCCMonitor.h"

#include "Core/ModifierFlags.h"
#include "Platform/Platform.h"

#include <cmath>

namespace vantrel {

ScrollToCCMonitor& ScrollToCCMonitor::shared()
{
    static ScrollToCCMonitor monitor;
    return monitor;
}

void ScrollToCCMonitor::setDelegate(QObject* owner, Report report)
{
    owner_ = owner;
    report_ = std::move(report);
}

void ScrollToCCMonitor::start() { start(Platform::globalInput()); }

void ScrollToCCMonitor::start(GlobalInputSource& source)
{
    if (!listenedSource()) source.addListener(this, GlobalInputSource::scrolling);
}

void ScrollToCCMonitor::stop()
{
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
}

void ScrollToCCMonitor::scrolled(const GlobalInputSource::Scroll& scroll)
{
    if (!scroll.overOwnWindow) processScrollEvent(scroll.deltaY, scroll.modifiers);
}

void ScrollToCCMonitor::updateActionNodes(const std::vector<ScrollRotateEntry>& entries) { table_.update(entries); }

void ScrollToCCMonitor::processScrollEvent(double dy, std::uint64_t modifiers)
{
    if (!std::isfinite(dy) || std::fabs(dy) <= ignoredDelta) return;
    const std::uint64_t held = modifiers & ModifierFlags::deviceIndependentMask;
    const double delta = stepPerPoint * dy;
    for (const auto& entry : table_.entries()) {
        const bool takesPart = entry.modifiers == 0 ? held == 0 : (held & entry.modifiers) == entry.modifiers;
        if (!takesPart) continue;
        const auto value = table_.step(entry.nodeID, delta);
        if (value && owner_ && report_) report_(dy, entry.nodeID, *value);
    }
}

}  // namespace vantrel
