#include "Petal/Runtime/ZoomLensWindow.h"

#include "Petal/Runtime/ZoomFrameMailbox.h"
#include "Petal/Runtime/ZoomLensGeometry.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

const QColor emptyLens(26, 27, 31, 235);
constexpr double borderWidth = 2;

QRegion regionOf(const QPainterPath& path, QSize size)
{
    QBitmap bits(size);
    bits.fill(Qt::color0);
    QPainter painter(&bits);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPath(path);
    painter.end();
    return QRegion(bits);
}

}  // namespace

ZoomLensWindow::ZoomLensWindow(const PetalZoomToCursorConfig& config, const ZoomFrameMailbox& mailbox, QRect frame,
                               bool cut)
    : ScreenOverlayWindow(frame, true),
      config_(config),
      mailbox_(mailbox),
      cut_(cut),
      status_(QStringLiteral("Starting zoom…"))
{
    setWindowTitle(QStringLiteral("Zoom to Cursor"));
    if (cut_) cutTo(regionOf(outline(), size()));
}

QPainterPath ZoomLensWindow::outline() const
{
    const double radius = std::min({ZoomLensGeometry::cornerRadius(config_), width() / 2.0, height() / 2.0});
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    return path;
}

void ZoomLensWindow::showStatus(const QString& text)
{
    status_ = text;
    statusShown_ = true;
    // A picture already there does not hide it; the next one does.
    statusFrame_ = mailbox_.latest().get();
    update();
}

void ZoomLensWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, !cut_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), cut_ ? emptyLens : QColor(Qt::transparent));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QPainterPath shape = outline();
    const std::shared_ptr<const ZoomFrame> frame = mailbox_.latest();
    if (frame && !frame->image.isNull()) {
        // The picture is made at the window's size in device pixels.
        QImage image = frame->image;
        image.setDevicePixelRatio(devicePixelRatioF());
        QBrush brush(image);
        brush.setTransform(QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF()));
        painter.fillPath(shape, brush);
        if (frame.get() != statusFrame_) statusShown_ = false;
        ++framesPresented_;
    } else {
        painter.fillPath(shape, emptyLens);
    }

    // A white border, with a hairline of shadow outside it so that it still
    // shows against white.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 96), 1));
    painter.drawPath(shape);
    const double inset = borderWidth / 2 + 0.5;
    const double radius = std::min({ZoomLensGeometry::cornerRadius(config_), width() / 2.0, height() / 2.0});
    painter.setPen(QPen(QColor(255, 255, 255, 191), borderWidth));
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), std::max(radius - inset, 0.0),
                            std::max(radius - inset, 0.0));

    if (statusShown_) {
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QRectF box = QRectF(rect()).adjusted(18, 0, -18, 0);
        const QFontMetricsF metrics(font);
        // At most three lines.
        const QRectF text(box.left(), height() / 2.0 - metrics.lineSpacing() * 1.5, box.width(),
                          metrics.lineSpacing() * 3);
        if (frame) {
            // Over a picture the text sits on a dark plate.
            const QRectF used = painter.boundingRect(text, Qt::AlignCenter | Qt::TextWordWrap, status_);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 170));
            painter.drawRoundedRect(used.adjusted(-10, -6, 10, 6), 8, 8);
            painter.setPen(Qt::white);
        }
        painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, status_);
    }
    if (frame && framePresented_) framePresented_();
}

}  // namespace vantrel
