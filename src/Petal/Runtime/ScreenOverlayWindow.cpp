#include "Petal/Runtime/ScreenOverlayWindow.h"

#include <QBitmap>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Pixels covered less than this are left out of a cut window: over black
// they would show as a dark fringe, and they are barely seen anyway.
constexpr int shapeAlphaThreshold = 40;

Qt::WindowFlags overlayFlags(bool clickThrough)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                            | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus
                            | Qt::NoDropShadowWindowHint;
    if (clickThrough) flags |= Qt::WindowTransparentForInput;
    return flags;
}

}  // namespace

ScreenOverlayWindow::ScreenOverlayWindow(QRect frame, bool clickThrough, QWidget* parent)
    : QWidget(parent, overlayFlags(clickThrough)), clickThrough_(clickThrough)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(frame);
}

ScreenOverlayWindow::~ScreenOverlayWindow() = default;

QRect ScreenOverlayWindow::frameCentredOn(QPointF centre, QSize size)
{
    return {QPoint(static_cast<int>(std::lround(centre.x() - size.width() / 2.0)),
                   static_cast<int>(std::lround(centre.y() - size.height() / 2.0))),
            size};
}

void ScreenOverlayWindow::centreOn(QPointF centre)
{
    const QPoint origin = frameCentredOn(centre, size()).topLeft();
    if (origin != pos()) move(origin);
}

void ScreenOverlayWindow::setClickThrough(bool clickThrough)
{
    if (clickThrough == clickThrough_) return;
    clickThrough_ = clickThrough;
    // Changing the widget's flags would hide and remake the window; the
    // native window changes its input shape in place.
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowTransparentForInput, clickThrough);
    else
        setWindowFlag(Qt::WindowTransparentForInput, clickThrough);
}

void ScreenOverlayWindow::cutTo(const QRegion& shape)
{
    const QRegion kept = shape.isEmpty() ? QRegion(0, 0, 1, 1) : shape;
    if (kept == mask()) return;
    setMask(kept);
}

QRegion ScreenOverlayWindow::shapeOf(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage bits(pixels.size(), QImage::Format_MonoLSB);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    // Runs on every frame of a shaped overlay: one pass, eight pixels to a byte.
    const int width = pixels.width();
    const int height = pixels.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        uchar* out = bits.scanLine(y);
        for (int x = 0; x < width; x += 8) {
            uchar byte = 0;
            const int end = std::min(8, width - x);
            for (int bit = 0; bit < end; ++bit)
                byte |= static_cast<uchar>((qAlpha(row[x + bit]) >= shapeAlphaThreshold) << bit);
            out[x >> 3] = byte;
        }
    }
    QRegion region(QBitmap::fromImage(bits));
    const double ratio = image.devicePixelRatio();
    if (ratio == 1.0) return region;
    QRegion scaled;
    for (const QRect& r : region)
        scaled += QRect(QPoint(int(r.left() / ratio), int(r.top() / ratio)),
                        QPoint(int((r.right() + 1) / ratio + 0.999) - 1, int((r.bottom() + 1) / ratio + 0.999) - 1));
    return scaled;
}

QImage ScreenOverlayWindow::opaqueInside(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha < shapeAlphaThreshold) {
                row[x] = 0;
                continue;
            }
            const QRgb p = row[x];
            row[x] = qRgba(qMin(255, qRed(p) * 255 / alpha), qMin(255, qGreen(p) * 255 / alpha),
                           qMin(255, qBlue(p) * 255 / alpha), 255);
        }
    }
    return result;
}

}  // namespace vantrel
