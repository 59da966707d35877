#pragma once

#include "Engine/ScrollRotateEntryConsumer.h"
#include "Platform/Time/Scheduler.h"
#include "Input/ContinuousCCTable.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace vantrel {

// Turns two-finger rotation, measured frame by frame by the raw multitouch
// monitor, into control-change streams for the rotate-to-CC action nodes.
// Reports for one node come at most every 20 ms; the value a node reaches
// inside that time is sent when the time is up, so a stream never ends on a
// stale value.
class RotateToCCMonitor final : public ScrollRotateEntryConsumer {
public:
    static constexpr double throttleInterval = 0.02;
    static constexpr double stepPerDegree = 8;

    using Report = std::function<void(double degrees, const NodeID& node, std::uint8_t value)>;

    explicit RotateToCCMonitor(Scheduler& scheduler);
    static RotateToCCMonitor& shared();

    void setDelegate(QObject* owner, Report report);
    // Writes the console line that says rotation reaches this monitor only
    // through the raw multitouch monitor; installs nothing.
    void start();

    void updateActionNodes(const std::vector<ScrollRotateEntry>& entries) override;
    std::uint8_t getCurrentCCValue(const NodeID& node) const { return table_.currentValue(node); }

    // One frame's rotation, with the modifier flags captured when the
    // rotation began. An entry with no modifiers always takes part; one with
    // modifiers only when they are exactly those.
    void processRotation(double degrees, std::uint64_t modifiers);

private:
    struct NodeTiming {
        double lastSend = -1e300;
        std::uint8_t lastReported = ContinuousCCTable::startValue;
        double lastDegrees = 0;
        ScheduledTask trailing;
    };
    void report(const NodeID& node, double degrees, std::uint8_t value);

    Scheduler& scheduler_;
    ContinuousCCTable table_{OutputType::Case::rotateGestureToCC};
    std::unordered_map<NodeID, NodeTiming> timing_;
    QPointer<QObject> owner_;
    Report report_;
    QObject context_;  // keeps trailing sends from outliving the monitor
};

}  // namespace vantrel
