#pragma once

#include "Platform/ScreenLayout.h"

#include <QRectF>
#include <QSize>

#include <mutex>

namespace vantrel {

// What the lens shows now, written on the main thread as the pointer moves
// and read by the capture thread at each frame, always together under the
// lock.
struct ZoomCrop {
    QRectF rect;            // the visible rectangle, points from the display's top-left corner
    QSizeF displaySize;     // the display's size in points; empty until the lens knows its display
    DisplayScreen display;  // the display shown
    QSize lensPixels;       // the lens picture's size in device pixels
    bool nearest = true;    // crisp blocks, else the Catmull-Rom filter
    double framesPerSecond = 60;
};

class ZoomCropState {
public:
    void set(const ZoomCrop& crop)
    {
        std::lock_guard lock(mutex_);
        crop_ = crop;
    }
    ZoomCrop get() const
    {
        std::lock_guard lock(mutex_);
        return crop_;
    }

private:
    mutable std::mutex mutex_;
    ZoomCrop crop_;
};

}  // namespace vantrel
