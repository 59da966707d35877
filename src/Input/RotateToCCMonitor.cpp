#include "Input/RotateToCCMonitor.h"

#include "Platform/ConsoleLog.h"

#include <cmath>

namespace vantrel {

RotateToCCMonitor::RotateToCCMonitor(Scheduler& scheduler) : scheduler_(scheduler) {}

RotateToCCMonitor& RotateToCCMonitor::shared()
{
    static RotateToCCMonitor monitor(Scheduler::system());
    return monitor;
}

void RotateToCCMonitor::setDelegate(QObject* owner, Report report)
{
    owner_ = owner;
    report_ = std::move(report);
}

void RotateToCCMonitor::start()
{
    ConsoleLog::write("🚫 RotateToCCMonitor: libinput rotate gesture monitor is DISABLED - only RawTouchMonitor active");
}

void RotateToCCMonitor::updateActionNodes(const std::vector<ScrollRotateEntry>& entries)
{
    for (const NodeID& gone : table_.update(entries)) {
        if (auto it = timing_.find(gone); it != timing_.end()) {
            it->second.trailing.cancel();
            timing_.erase(it);
        }
    }
}

void RotateToCCMonitor::report(const NodeID& node, double degrees, std::uint8_t value)
{
    NodeTiming& timing = timing_[node];
    timing.lastSend = scheduler_.now();
    timing.lastReported = value;
    if (owner_ && report_) report_(degrees, node, value);
}

void RotateToCCMonitor::processRotation(double degrees, std::uint64_t modifiers)
{
    if (degrees == 0 || !std::isfinite(degrees)) return;
    const double delta = stepPerDegree * degrees;
    for (const auto& entry : table_.entries()) {
        if (entry.modifiers != 0 && entry.modifiers != modifiers) continue;
        const auto value = table_.step(entry.nodeID, delta);
        if (!value) continue;
        NodeTiming& timing = timing_[entry.nodeID];
        timing.lastDegrees = degrees;
        const double now = scheduler_.now();
        if (now - timing.lastSend >= throttleInterval) {
            timing.trailing.cancel();
            report(entry.nodeID, degrees, *value);
            continue;
        }
        // Too soon: send whatever the node holds once the interval is up.
        const bool trailingPending = timing.trailing != ScheduledTask() && !timing.trailing.isCancelled();
        if (trailingPending) continue;
        const NodeID node = entry.nodeID;
        timing.trailing = scheduler_.schedule(timing.lastSend + throttleInterval - now, &context_, [this, node] {
            const auto it = timing_.find(node);
            if (it == timing_.end()) return;
            it->second.trailing = ScheduledTask();
            const std::uint8_t current = table_.currentValue(node);
            if (current != it->second.lastReported) report(node, it->second.lastDegrees, current);
        });
    }
}

}  // namespace vantrel
