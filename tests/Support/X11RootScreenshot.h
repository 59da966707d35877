#pragma once

#include <QImage>
#include <QRect>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vantrel::test {

// What the X server's screen shows in `area`, read from the root window
// (opaque pixels); a null image when the area cannot be read.
inline QImage rootScreenshot(Display* display, const QRect& area)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(),
                              static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes,
                              ZPixmap);
    if (!image) return {};
    QImage copy(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            copy.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
    XDestroyImage(image);
    return copy;
}

}  // namespace vantrel::test
