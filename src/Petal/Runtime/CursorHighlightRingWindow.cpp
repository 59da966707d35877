#include "Petal/Runtime/CursorHighlightRingWindow.h"


#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <QPointer>

namespace vantrel {

namespace {

constexpr double frameInterval = 1.0 / 60;
constexpr double glowBlurRadius = 3;

void strokeCircle(QPainter& painter, QPointF centre, double diameter, const QColor& color, double width)
{
    if (diameter <= 0 || color.alpha() == 0) return;
    QPen pen(color, width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

// A stroke of `width` around a circle of `diameter`, blurred by a few
// points: a radial gradient that rises to the colour across the stroke's
// soft edges. Cheap enough for every frame.
void paintGlow(QPainter& painter, QPointF centre, double diameter, const QColor& color, double width)
{
    const double radius = diameter / 2;
    const double outer = radius + width / 2 + glowBlurRadius;
    if (outer <= 0 || color.alpha() == 0) return;
    const double inner = std::max(radius - width / 2 - glowBlurRadius, 0.0);
    QColor clear = color;
    clear.setAlpha(0);
    QRadialGradient gradient(centre, outer);
    const auto at = [outer](double r) { return std::clamp(r / outer, 0.0, 1.0); };
    gradient.setColorAt(at(inner), clear);
    gradient.setColorAt(at(radius - width / 2 + glowBlurRadius / 2), color);
    gradient.setColorAt(at(radius + width / 2 - glowBlurRadius / 2), color);
    gradient.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    painter.drawPath(ring);
}

QColor withOpacity(QColor color, double factor)
{
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return color;
}

}  // namespace

CursorHighlightRingWindow::CursorHighlightRingWindow(Scheduler& scheduler, const PetalCursorHighlightConfig& config,
                                                     QRect frame, bool cut)
    : ScreenOverlayWindow(frame, true),
      scheduler_(scheduler),
      config_(config),
      duration_(CursorHighlightPulse::duration(config)),
      cut_(cut),
      pulsing_(!config.animateOnClick),
      pulseStartedAt_(scheduler.now())
{
    setWindowTitle(QStringLiteral("Cursor Highlight"));
    refresh();
    if (pulsing_) scheduleFrame();
}

CursorHighlightPulse::Frame CursorHighlightRingWindow::currentFrame() const
{
    return CursorHighlightPulse::frame(config_, scheduler_.now() - pulseStartedAt_, pulsing_);
}

void CursorHighlightRingWindow::clicked()
{
    if (!config_.animateOnClick) return;
    pulseStartedAt_ = scheduler_.now();
    const bool wasResting = !pulsing_;
    pulsing_ = true;
    scheduler_.schedule(duration_, this, [weak = QPointer<CursorHighlightRingWindow>(this)] {
        if (!weak) return;
        weak->pulsing_ = false;
        weak->nextFrame_.cancel();
        weak->refresh();
    });
    if (wasResting) scheduleFrame();
    refresh();
}

void CursorHighlightRingWindow::scheduleFrame()
{
    nextFrame_.cancel();
    nextFrame_ = scheduler_.schedule(frameInterval, this, [this] { frameDue(); });
}

void CursorHighlightRingWindow::frameDue()
{
    refresh();
    if (pulsing_) scheduleFrame();
}

void CursorHighlightRingWindow::refresh()
{
    const double ratio = devicePixelRatioF();
    picture_ = render(ratio, !cut_);
    if (cut_) {
        // Cut before the frame shows, so no square ever appears.
        cutTo(shapeOf(picture_));
        picture_ = opaqueInside(picture_);
        picture_.setDevicePixelRatio(ratio);
    }
    update();
}

QImage CursorHighlightRingWindow::render(double ratio, bool glow) const
{
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const CursorHighlightPulse::Frame frame = currentFrame();
    const QColor color = config_.color.color();
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double diameter = CursorHighlightPulse::diameter(config_) * frame.scale;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (glow) paintGlow(painter, centre, diameter * 1.08, withOpacity(color, 0.25 * frame.fade), 2.2 * config_.lineWidth);
    strokeCircle(painter, centre, diameter, withOpacity(color, 0.95 * frame.fade), std::max(config_.lineWidth, 1.5));
    strokeCircle(painter, centre, diameter * 0.92, QColor::fromRgbF(1, 1, 1, static_cast<float>(0.35 * frame.fade)),
                 1);
    return image;
}

void CursorHighlightRingWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), picture_);
}

}  // namespace vantrel
