#include "Input/RightClickHoldMonitor.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {

constexpr std::int64_t rightButton = 1;
// Bits 16-31 of a flag word: the modifiers a hold trigger compares.
constexpr std::uint64_t comparedModifiers = 0xFFFF0000u;

// A plain, cycle or sequence trigger's own trigger (a sequence's cancel
// trigger does not count).
const TriggerDescriptor* nodeTrigger(const GraphNode& node)
{
    if (const auto* d = node.kind.get<TriggerDefinition>()) return &d->trigger;
    if (const auto* d = node.kind.get<CycleTriggerDefinition>()) return &d->trigger;
    if (const auto* d = node.kind.get<SequenceTriggerDefinition>()) return &d->trigger;
    return nullptr;
}

const MouseTrigger* holdTrigger(const GraphNode& node)
{
    if (!node.enabled) return nullptr;
    const TriggerDescriptor* trigger = nodeTrigger(node);
    const MouseTrigger* mouse = trigger ? trigger->mouse() : nullptr;
    if (!mouse || mouse->buttonNumber != rightButton || !mouse->requiresHold()) return nullptr;
    return mouse;
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

RightClickHoldMonitor::RightClickHoldMonitor(Scheduler& scheduler, RightButtonTap* tap, std::string noTapReason)
    : scheduler_(scheduler), tap_(tap), noTapReason_(std::move(noTapReason))
{
}

RightClickHoldMonitor::~RightClickHoldMonitor()
{
    stop();
}

void RightClickHoldMonitor::setDelegate(QObject* owner, FireReport fire, ReleaseReport releaseAfterFire)
{
    owner_ = owner;
    fire_ = std::move(fire);
    release_ = std::move(releaseAfterFire);
}

void RightClickHoldMonitor::setGraphProvider(GraphProvider provider)
{
    graphProvider_ = std::move(provider);
    graphChanged();
}

void RightClickHoldMonitor::start()
{
    if (started_) return;
    if (!tap_) {
        const std::string why = noTapReason_.empty() ? "it needs an X11 display" : noTapReason_;
        qWarning("RightClickHoldMonitor: failed to watch the right mouse button (%s).", why.c_str());
        return;
    }
    if (!tap_->start(*this)) {
        qWarning("RightClickHoldMonitor: failed to watch the right mouse button (it needs an X11 display with the XTEST extension).");
        return;
    }
    started_ = true;
    graphChanged();
}

void RightClickHoldMonitor::stop()
{
    if (pending_) pending_->timer.cancel();
    pending_.reset();
    if (started_ && tap_) tap_->stop();
    started_ = false;
}

void RightClickHoldMonitor::graphChanged()
{
    if (!started_ || !tap_) return;
    tap_->setHoldingBack(graphProvider_ && hasHoldTrigger(graphProvider_()));
}

bool RightClickHoldMonitor::hasHoldTrigger(const Graph& graph)
{
    return std::any_of(graph.nodes.begin(), graph.nodes.end(),
                       [](const GraphNode& node) { return holdTrigger(node) != nullptr; });
}

std::vector<MouseTrigger> RightClickHoldMonitor::activeHoldTriggers(std::uint64_t flags) const
{
    std::vector<MouseTrigger> out;
    if (!graphProvider_) return out;
    for (const GraphNode& node : graphProvider_().nodes) {
        const MouseTrigger* mouse = holdTrigger(node);
        if (mouse && ((mouse->modifiers ^ flags) & comparedModifiers) == 0)
            out.push_back(*mouse);
    }
    return out;
}

RightClickHoldMonitor::State RightClickHoldMonitor::state() const
{
    if (!pending_) return State::idle;
    if (pending_->dragging) return State::dragging;
    return pending_->didFire ? State::fired : State::pending;
}

RightButtonTap::Verdict RightClickHoldMonitor::rightDown(Point location, std::uint64_t flags)
{
    const std::vector<MouseTrigger> triggers = activeHoldTriggers(flags);
    // A new press means the previous one's release was lost: end that hold
    // first, so nothing waits for a release that will not come.
    endPending();
    if (triggers.empty()) return {};

    double holdSeconds = MouseTrigger::maxHoldSeconds;
    for (const MouseTrigger& trigger : triggers) holdSeconds = std::min(holdSeconds, trigger.clampedHoldSeconds());

    PendingHold hold;
    hold.startTime = scheduler_.now();
    hold.location = location;
    hold.modifierRaw = flags & comparedModifiers;
    hold.holdSeconds = holdSeconds;
    hold.timer = scheduler_.schedule(holdSeconds, &context_, [this] { firePending(); });
    pending_ = hold;
    return {.swallow = true};
}

RightButtonTap::Verdict RightClickHoldMonitor::rightDrag(Point location)
{
    if (!pending_ || pending_->didFire) return {};
    if (!pending_->dragging && distance(location, pending_->location) > movementTolerance) {
        // Too far for a hold: no trigger; the drag reaches the others as a
        // whole when the button comes up.
        pending_->timer.cancel();
        pending_->dragging = true;
    }
    return {.swallow = true};
}

RightButtonTap::Verdict RightClickHoldMonitor::rightUp(Point location)
{
    if (!pending_) return {};
    PendingHold hold = *pending_;
    pending_.reset();
    hold.timer.cancel();

    if (hold.didFire) {
        reportRelease();
        return {.swallow = true};
    }
    RightButtonTap::Replay replay;
    replay.kind = hold.dragging ? RightButtonTap::Replay::Kind::drag : RightButtonTap::Replay::Kind::click;
    replay.from = hold.location;
    replay.to = hold.dragging ? location : hold.location;
    replay.flags = hold.modifierRaw;
    return {.swallow = true, .replay = replay};
}

void RightClickHoldMonitor::firePending()
{
    if (!pending_ || pending_->didFire || pending_->dragging) return;
    pending_->timer.cancel();
    pending_->didFire = true;
    MouseTrigger trigger;
    trigger.buttonNumber = rightButton;
    trigger.modifiers = pending_->modifierRaw;
    trigger.holdSeconds = pending_->holdSeconds;
    scheduler_.schedule(0, &context_, [this, trigger] {
        if (owner_ && fire_) fire_(trigger);
    });
}

void RightClickHoldMonitor::endPending()
{
    if (!pending_) return;
    pending_->timer.cancel();
    const bool fired = pending_->didFire;
    pending_.reset();
    if (fired) reportRelease();
}

void RightClickHoldMonitor::reportRelease()
{
    scheduler_.schedule(0, &context_, [this] {
        if (owner_ && release_) release_();
    });
}

}  // namespace vantrel
