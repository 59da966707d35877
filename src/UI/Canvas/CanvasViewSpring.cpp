#include "UI/Canvas/CanvasViewSpring.h"

namespace vantrel {

CanvasViewSpring::CanvasViewSpring(Scheduler& scheduler, QObject* context, Present present)
    : scheduler_(scheduler), context_(context), present_(std::move(present))
{
}

void CanvasViewSpring::moveTo(std::optional<double> zoom, std::optional<QPointF> pan, double zoomNow, QPointF panNow,
                              Timing timing)
{
    const double now = scheduler_.now();
    if (zoom) {
        if (!zoomMoving_) zoom_.jump(zoomNow);
        zoom_.retarget(*zoom, now, timing.response, timing.dampingFraction);
        zoomMoving_ = true;
    }
    if (pan) {
        if (!panMoving_) {
            panX_.jump(panNow.x());
            panY_.jump(panNow.y());
        }
        panX_.retarget(pan->x(), now, timing.response, timing.dampingFraction);
        panY_.retarget(pan->y(), now, timing.response, timing.dampingFraction);
        panMoving_ = true;
    }
    scheduleFrame();
}

std::optional<double> CanvasViewSpring::zoomTarget() const
{
    return zoomMoving_ ? std::optional<double>(zoom_.target()) : std::nullopt;
}

std::optional<QPointF> CanvasViewSpring::panTarget() const
{
    return panMoving_ ? std::optional<QPointF>(QPointF(panX_.target(), panY_.target())) : std::nullopt;
}

void CanvasViewSpring::scheduleFrame()
{
    if (nextFrame_ != ScheduledTask() && !nextFrame_.isCancelled()) return;  // one is already due
    nextFrame_ = scheduler_.schedule(frameSeconds, context_, [this] {
        nextFrame_ = ScheduledTask();
        frame();
    });
}

void CanvasViewSpring::frame()
{
    if (!isMoving()) return;
    const double now = scheduler_.now();
    std::optional<double> zoom;
    std::optional<QPointF> pan;
    if (zoomMoving_) {
        // A settled spring reads as its target exactly.
        zoom = zoom_.value(now);
        zoomMoving_ = !zoom_.settled(now);
    }
    if (panMoving_) {
        pan = QPointF(panX_.value(now), panY_.value(now));
        panMoving_ = !(panX_.settled(now) && panY_.settled(now));
    }
    if (isMoving()) scheduleFrame();
    present_(zoom, pan);
}

}  // namespace vantrel
