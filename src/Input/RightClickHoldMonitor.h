#pragma once

#include "Core/Graph.h"
#include "Core/MouseTrigger.h"
#include "Platform/Time/Scheduler.h"
#include "Platform/RightButtonTap.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// Lets a held right button fire mouse triggers with a hold time. A press
// with modifiers for which the graph has an enabled hold trigger is held
// back while the shortest of their hold times runs; still down and not moved
// far when it runs out, the hold is reported, and later its release. A press
// released earlier is replayed as a click at the press location; one dragged
// further than the tolerance is replayed as the whole drag at its release.
//
// Reports go to the delegate on a later turn of the event loop, never from
// inside the tap's callback.
class RightClickHoldMonitor final : public RightButtonTap::Handler {
public:
    static constexpr double movementTolerance = 8.0;

    enum class State { idle, pending, fired, dragging };

    using GraphProvider = std::function<const Graph&()>;
    using FireReport = std::function<void(const MouseTrigger& trigger)>;
    using ReleaseReport = std::function<void()>;

    // `tap` (not owned) may be null: then nothing is ever held back, and
    // starting says why there is none (`noTapReason`, "the input module
    // ... is missing"), or that it needs an X11 display.
    RightClickHoldMonitor(Scheduler& scheduler, RightButtonTap* tap, std::string noTapReason = {});
    ~RightClickHoldMonitor() override;

    // The receiver of reports, held weakly through `owner`.
    void setDelegate(QObject* owner, FireReport fire, ReleaseReport releaseAfterFire);
    // Without a provider there are no hold triggers.
    void setGraphProvider(GraphProvider provider);

    // Starts the tap (once); logs to the system log when it cannot.
    void start();
    // Drops a pending hold and removes the tap.
    void stop();
    bool isStarted() const { return started_; }
    // The graph changed: the tap holds presses back only while some enabled
    // node has a hold trigger.
    void graphChanged();

    // The enabled hold triggers for a press with these flags, in node order.
    std::vector<MouseTrigger> activeHoldTriggers(std::uint64_t flags) const;
    static bool hasHoldTrigger(const Graph& graph);

    State state() const;
    // Lives and dies with the monitor: connections made with it as their
    // context end with the monitor.
    QObject* lifetime() { return &context_; }

    RightButtonTap::Verdict rightDown(Point location, std::uint64_t flags) override;
    RightButtonTap::Verdict rightDrag(Point location) override;
    RightButtonTap::Verdict rightUp(Point location) override;

private:
    struct PendingHold {
        double startTime = 0;
        Point location;
        std::uint64_t modifierRaw = 0;
        double holdSeconds = 0;
        ScheduledTask timer;
        bool didFire = false;
        bool dragging = false;
    };

    void firePending();
    // Ends a hold whose release will not come the usual way.
    void endPending();
    void reportRelease();

    Scheduler& scheduler_;
    RightButtonTap* tap_;
    std::string noTapReason_;
    bool started_ = false;
    GraphProvider graphProvider_;
    std::optional<PendingHold> pending_;
    QPointer<QObject> owner_;
    FireReport fire_;
    ReleaseReport release_;
    QObject context_;  // keeps timers and queued reports from outliving the monitor
};

}  // namespace vantrel
