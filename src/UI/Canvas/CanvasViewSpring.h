#pragma once

#include "Platform/Time/Scheduler.h"
#include "UI/Animation/Spring.h"

#include <QPointF>

#include <functional>
#include <optional>

class QObject;

namespace vantrel {

// Carries a canvas's zoom and pan to new values in a spring, frame by frame
// on the scheduler's clock. Zoom and pan move on their own: a new target for
// one retargets it from where it is, keeping its speed, and leaves the other
// going; releasing one stops it where it stands. Each frame hands the values
// that move to `present`; the last frame of each lands exactly on its target.
class CanvasViewSpring {
public:
    struct Timing {
        double response;         // seconds for one undamped swing
        double dampingFraction;  // 1 is critical; below it overshoots a little
    };
    using Present = std::function<void(std::optional<double> zoom, std::optional<QPointF> pan)>;

    static constexpr double frameSeconds = 1.0 / 60;

    // Frames are scheduled with `context`, so none runs once it is gone.
    CanvasViewSpring(Scheduler& scheduler, QObject* context, Present present);

    // Moves whichever of zoom and pan is given towards its target, starting
    // from the value now shown (`zoomNow`, `panNow`) unless it is moving.
    void moveTo(std::optional<double> zoom, std::optional<QPointF> pan, double zoomNow, QPointF panNow,
                Timing timing);
    void releaseZoom() { zoomMoving_ = false; }
    void releasePan() { panMoving_ = false; }

    // Where a moving value is going; none while it rests.
    std::optional<double> zoomTarget() const;
    std::optional<QPointF> panTarget() const;
    bool isMoving() const { return zoomMoving_ || panMoving_; }

private:
    void scheduleFrame();
    void frame();

    Scheduler& scheduler_;
    QObject* context_;
    Present present_;
    ScheduledTask nextFrame_;
    Spring zoom_, panX_, panY_;
    bool zoomMoving_ = false;
    bool panMoving_ = false;
};

}  // namespace vantrel
