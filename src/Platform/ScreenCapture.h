#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

// One open capture of the screen. Used on one thread at a time: the
// capture thread of a screen tool.
class ScreenCaptureSession {
public:
    virtual ~ScreenCaptureSession() = default;

    // What the screen shows in `area` (global device pixels), without the
    // windows the session leaves out, into `image`: Format_RGB32 of the
    // area's size, its memory reused when it already has that form. Parts
    // of the area off every screen are black. False, with `error`, when the
    // screen can no longer be read.
    virtual bool capture(const QRect& area, QImage& image, std::string& error) = 0;
};

// Reading the screen's pixels, for the magnifying lens and the drawing
// layer's picture of the desktop.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // May this application read the screen? Asks the user nothing.
    virtual bool hasAccess() = 0;
    // Asks for access where the desktop has a way to; true when granted.
    virtual bool requestAccess() = 0;

    // Opens a capture that leaves out `excludedWindows` (the desktop's ids
    // of top-level windows, such as QWidget::winId()), so that a window
    // showing the capture never shows itself. It may take a while (it
    // connects to the display): call it on the capture thread, and keep
    // what it leaves out off the screen until it returns. None, with
    // `error`, when the screen cannot be captured.
    virtual std::unique_ptr<ScreenCaptureSession> open(const std::vector<std::uintptr_t>& excludedWindows,
                                                       std::string& error) = 0;
};

}  // namespace vantrel
