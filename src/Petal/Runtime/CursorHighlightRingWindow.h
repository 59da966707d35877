#pragma once

#include "Platform/Time/Scheduler.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"
#include "Petal/Runtime/CursorHighlightPulse.h"
#include "Petal/Runtime/ScreenOverlayWindow.h"

namespace vantrel {

// The highlight ring around the pointer: a small click-through overlay
// window with a coloured ring, its soft glow and a thin light inner rim,
// pulsing from the scheduler's clock at up to 60 frames a second. A ring
// that pulses only on clicks rests, drawn once, between them.
//
// Without a compositor the window is cut to the ring and the ring is drawn
// at full strength (the glow, which would only darken over black, is left
// out); a pulse then fades by thinning out.
class CursorHighlightRingWindow final : public ScreenOverlayWindow {
    Q_OBJECT

public:
    // `frame`: global coordinates; `cut`: no compositor blends the window.
    CursorHighlightRingWindow(Scheduler& scheduler, const PetalCursorHighlightConfig& config, QRect frame, bool cut);

    // A click: the pulses start again from now, and stop one duration later
    // (each click ends its own run; a later click does not put it off).
    // Only a ring that pulses on clicks listens.
    void clicked();

    bool isPulsing() const { return pulsing_; }
    // What the next frame draws.
    CursorHighlightPulse::Frame currentFrame() const;
    // The picture the window shows now.
    const QImage& picture() const { return picture_; }
    // The frame drawn into an image of the window's size at `ratio` device
    // pixels a point; with `glow` the soft glow too.
    QImage render(double ratio, bool glow) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleFrame();
    void frameDue();
    void refresh();

    Scheduler& scheduler_;
    PetalCursorHighlightConfig config_;
    double duration_;
    bool cut_;
    bool pulsing_;
    double pulseStartedAt_;
    ScheduledTask nextFrame_;
    QImage picture_;
};

}  // namespace vantrel
