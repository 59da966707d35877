#include "Petal/Runtime/PetalOverlayPanel.h"

#include "Platform/Time/Scheduler.h"
#include "Petal/Runtime/PetalRuntimeView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <utility>

namespace vantrel {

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
    : ScreenOverlayWindow(frame, false), scheduler_(scheduler), shaped_(shaped)
{
    setWindowTitle(QStringLiteral("Petal"));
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

std::optional<PetalOverlayPanel::Footprint> PetalOverlayPanel::footprint() const
{
    if (!shaped_ || !isVisible()) return std::nullopt;
    return Footprint{geometry(), shapesSent_ > 0 ? shape_ : QRegion(rect()), backdrop_};
}

void PetalOverlayPanel::orderFront(const std::optional<Footprint>& replaced)
{
    // The pictures of the first frame are drawn now, so that once the
    // window is mapped the frame only composes them.
    if (view_ && !shaped_) PetalRuntimeView::prewarm(view_->content(), size(), devicePixelRatioF(), false);
    if (shaped_) {
        if (QScreen* screen = QGuiApplication::screenAt(geometry().center())) {
            const QRect onScreen = geometry().translated(-screen->geometry().topLeft());
            backdrop_ = screen->grabWindow(0, onScreen.x(), onScreen.y(), width(), height()).toImage();
        }
        if (replaced) uncover(*replaced);
        updateShape();
    }
    // A new window that bypasses the window manager is mapped above the rest.
    show();
}

void PetalOverlayPanel::uncover(const Footprint& replaced)
{
    if (backdrop_.isNull()) return;
    const QPoint offset = replaced.frame.topLeft() - geometry().topLeft();
    const QRegion stale = replaced.shape.translated(offset) & rect();
    if (stale.isEmpty()) return;
    QPainter painter(&backdrop_);
    painter.setClipRegion(stale);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Without a picture of its own the replaced panel's glass showed dark.
    if (replaced.below.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(QPointF(offset), replaced.below);
}

void PetalOverlayPanel::moveTo(QPoint origin)
{
    if (origin == pos()) return;
    backdrop_ = QImage();
    move(origin);
    update();
}

void PetalOverlayPanel::reuse(QRect frame)
{
    if (view_) {
        // The old view may be what is running now (its close hint): it goes
        // once that is done.
        view_->hide();
        view_->deleteLater();
        view_ = nullptr;
    }
    backdrop_ = QImage();
    shape_ = QRegion();
    shapesSent_ = 0;
    setGeometry(frame);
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
    const QSize pixels = size() * ratio;
    if (shapeImage_.size() != pixels) shapeImage_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    shapeImage_.setDevicePixelRatio(ratio);
    shapeImage_.fill(Qt::transparent);
    renderingShape_ = true;
    view_->render(&shapeImage_, QPoint(), QRegion(), QWidget::DrawChildren);  // no window background
    renderingShape_ = false;
    // Most frames (a leaf's colours moving, a label changing) keep the
    // outline: the window system hears only of a new one.
    QRegion region = shapeOf(shapeImage_);
    if (shapesSent_ > 0 && region == shape_) return;
    shape_ = std::move(region);
    cutTo(shape_);
    ++shapesSent_;
}

}  // namespace vantrel
