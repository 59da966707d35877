#pragma once

#include "Petal/Models/PetalZoomToCursorConfig.h"
#include "Petal/Runtime/ScreenOverlayWindow.h"

#include <QString>

#include <functional>

namespace vantrel {

class ZoomFrameMailbox;

// The magnifying lens's window: click-through, its outline a box with
// rounded corners or a circle, a white border, and the newest lens picture
// of the mailbox inside; a status text in the middle tells why there is no
// picture yet ("Starting zoom…" at first). The window draws a picture when
// told one arrived, not on a timer.
//
// Without a compositor the window is cut to its outline and drawn opaque.
class ZoomLensWindow final : public ScreenOverlayWindow {
    Q_OBJECT

public:
    // `frame`: global coordinates; `cut`: no compositor blends the window.
    ZoomLensWindow(const PetalZoomToCursorConfig& config, const ZoomFrameMailbox& mailbox, QRect frame, bool cut);

    // Shows a status text over the lens until the next picture is drawn.
    void showStatus(const QString& text);
    QString statusText() const { return status_; }
    bool isStatusShown() const { return statusShown_; }

    // A new picture is in the mailbox.
    void frameArrived() { update(); }
    // Runs after every picture drawn.
    void setFramePresented(std::function<void()> callback) { framePresented_ = std::move(callback); }
    int framesPresented() const { return framesPresented_; }

    // The outline, in the window's coordinates.
    QPainterPath outline() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PetalZoomToCursorConfig config_;
    const ZoomFrameMailbox& mailbox_;
    bool cut_;
    QString status_;
    bool statusShown_ = true;
    const void* statusFrame_ = nullptr;
    int framesPresented_ = 0;
    std::function<void()> framePresented_;
};

}  // namespace vantrel
