#include "Petal/Runtime/PetalOverlayPanel.h"

#include "Infrastructure/Time/Scheduler.h"
#include "Petal/Runtime/PetalRuntimeView.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <utility>

namespace vantrel {

namespace {

// Pixels covered less than this are left out of a shaped window: over black
// they would show as a dark fringe, and they are barely seen anyway.
constexpr int shapeAlphaThreshold = 40;

}  // namespace

// The flower view, telling the panel when it has painted a frame.
class PetalOverlayPanel::FlowerView final : public PetalRuntimeView {
public:
    FlowerView(Scheduler& scheduler, PetalOverlayPanel* panel) : PetalRuntimeView(scheduler, panel), panel_(panel) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        PetalRuntimeView::paintEvent(event);
        panel_->viewPainted();
    }

private:
    PetalOverlayPanel* panel_;
};

PetalOverlayPanel::PetalOverlayPanel(Scheduler& scheduler, QRect frame, bool shaped)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                           | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      scheduler_(scheduler),
      shaped_(shaped)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Petal"));
    setGeometry(frame);
}

PetalOverlayPanel::~PetalOverlayPanel() = default;

void PetalOverlayPanel::setRootView(PetalFlowerContent content)
{
    if (!view_) {
        view_ = new FlowerView(scheduler_, this);
        view_->setGeometry(rect());
        view_->setFocusPolicy(Qt::NoFocus);
    }
    view_->setContent(std::move(content));
}

void PetalOverlayPanel::orderFront()
{
    // The pictures of the first frame are drawn now, so that once the
    // window is mapped the frame only composes them.
    if (view_ && !shaped_) PetalRuntimeView::prewarm(view_->content(), size(), devicePixelRatioF(), false);
    if (shaped_) {
        if (QScreen* screen = QGuiApplication::screenAt(geometry().center())) {
            const QRect onScreen = geometry().translated(-screen->geometry().topLeft());
            backdrop_ = screen->grabWindow(0, onScreen.x(), onScreen.y(), width(), height()).toImage();
        }
        updateShape();
    }
    // A new window that bypasses the window manager is mapped above the rest.
    show();
}

void PetalOverlayPanel::moveTo(QPoint origin)
{
    if (origin == pos()) return;
    backdrop_ = QImage();
    move(origin);
    update();
}

void PetalOverlayPanel::resizeEvent(QResizeEvent*)
{
    if (view_) view_->setGeometry(rect());
}

void PetalOverlayPanel::paintEvent(QPaintEvent*)
{
    if (!shaped_ || backdrop_.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(rect(), backdrop_);
}

void PetalOverlayPanel::viewPainted()
{
    if (renderingShape_) return;
    if (framePainted_) framePainted_();
    // The flower animates (a leaf grows into its highlight, bubbles fan
    // out): the shape follows each frame, once the frame is on screen.
    if (!shaped_ || shapePending_) return;
    shapePending_ = true;
    scheduler_.schedule(0, this, [this] {
        shapePending_ = false;
        updateShape();
    });
}

void PetalOverlayPanel::updateShape()
{
    if (!view_) return;
    const double ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    renderingShape_ = true;
    view_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // no window background
    renderingShape_ = false;
    QRegion shape = shapeOf(image);
    if (shape == shape_ && !mask().isEmpty()) return;
    shape_ = std::move(shape);
    // An empty mask would mean "no mask": keep one pixel instead.
    setMask(shape_.isEmpty() ? QRegion(0, 0, 1, 1) : shape_);
}

QRegion PetalOverlayPanel::shapeOf(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage bits(pixels.size(), QImage::Format_MonoLSB);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        uchar* out = bits.scanLine(y);
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(row[x]) >= shapeAlphaThreshold) out[x >> 3] |= static_cast<uchar>(1u << (x & 7));
    }
    QRegion region(QBitmap::fromImage(bits));
    // In the window's own (device-independent) units.
    const double ratio = image.devicePixelRatio();
    if (ratio == 1.0) return region;
    QRegion scaled;
    for (const QRect& r : region)
        scaled += QRect(QPoint(int(r.left() / ratio), int(r.top() / ratio)),
                        QPoint(int((r.right() + 1) / ratio + 0.999) - 1, int((r.bottom() + 1) / ratio + 0.999) - 1));
    return scaled;
}

}  // namespace vantrel
