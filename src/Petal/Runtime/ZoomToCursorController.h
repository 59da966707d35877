#pragma once

#include "Platform/Time/Scheduler.h"
#include "Petal/Models/PetalZoomToCursorConfig.h"
#include "Petal/Runtime/EscapeKeyWatch.h"
#include "Petal/Runtime/OncePerTurn.h"
#include "Petal/Runtime/ScreenToolServices.h"
#include "Petal/Runtime/ScreenCaptureThread.h"
#include "Petal/Runtime/ZoomCropState.h"
#include "Petal/Runtime/ZoomFrameMailbox.h"
#include "Platform/GlobalInputSource.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <optional>
#include <string>

namespace vantrel {

class ScreenCapture;
class ScreenCaptureSession;
class ScreenLayout;
class ZoomLensWindow;

// The magnifying lens ("Zoom to Cursor"): a click-through window centred on
// the pointer that shows the screen around it, enlarged, and moves with it
// until a Petal entry toggles it off or Escape is pressed.
//
// A thread of its own captures the part of the screen the lens shows, at
// the refresh rate of the screen under the pointer, leaving the lens's own
// window out of the picture; it enlarges that part to the lens's size and
// leaves the picture in a mailbox for the lens window, which draws the
// newest one. Starting takes a few steps (access, the display, opening the
// capture); each checks that its lens is still the one wanted, and stopping
// waits for the capture thread to end, so no capture outlives its lens.
// Main thread only.
class ZoomToCursorController final : public QObject, private GlobalInputSource::Listener {
    Q_OBJECT

public:
    using Services = ScreenToolServices;

    explicit ZoomToCursorController(Services services, QObject* parent = nullptr);
    ~ZoomToCursorController() override;

    // Stops the lens when it is on, else starts it with `config`.
    void toggle(const PetalZoomToCursorConfig& config);
    // Opens the lens (callers check that none is on).
    void start(const PetalZoomToCursorConfig& config);
    // Closes the lens and ends its capture; safe when the lens is off.
    void stop();

    bool isOn() const;
    ZoomLensWindow* panel() const;
    bool isCapturing() const { return captureThread_.isRunning(); }
    const ScreenCaptureThread& captureThread() const { return captureThread_; }
    ZoomCrop crop() const { return cropState_.get(); }
    const ZoomFrameMailbox& frameMailbox() const { return frameMailbox_; }

    // Centres the lens on the pointer and aims the capture there (on every
    // move of the pointer).
    void updateCursorPosition();

    // The lens's size in points for `config`: as configured, kept within
    // what a window can be.
    static QSize lensSize(const PetalZoomToCursorConfig& config);

private:
    void pointerMoved() override;

    void beginCapture(unsigned generation);
    void captureOpened(unsigned generation, const std::optional<std::string>& failure);
    void captureFailed(unsigned generation, const std::string& error);
    void framesArrived(unsigned generation);
    void showLens();
    void aimAt(QPointF pointer);
    // On the capture thread.
    bool captureTurn(unsigned generation, ScreenCaptureSession& session, std::string& error);

    Services services_;
    QPointer<ZoomLensWindow> panel_;
    std::optional<PetalZoomToCursorConfig> currentConfig_;
    ZoomCropState cropState_;
    ZoomFrameMailbox frameMailbox_;
    ScreenCaptureThread captureThread_;
    EscapeKeyWatch escape_;
    // Which lens is wanted: every step of a start checks it.
    unsigned generation_ = 0;
    std::atomic<bool> framesPending_{false};
    bool loggedFirstFrame_ = false;
    OncePerTurn motion_;
    // The capture thread's own.
    QImage captured_;
};

}  // namespace vantrel
