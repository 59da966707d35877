#include "Petal/Runtime/AnnotationController.h"

#include "Petal/Runtime/AnnotationCanvasView.h"
#include "Petal/Runtime/AnnotationPalette.h"
#include "Petal/Runtime/ZoomLensGeometry.h"
#include "Platform/Platform.h"
#include "Platform/ScreenCapture.h"
#include "Platform/ScreenLayout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vantrel {

namespace {

constexpr double paletteInset = 20;

}  // namespace

AnnotationController::AnnotationController(Services services, QObject* parent)
    : QObject(parent), services_(services), escape_(*services.scheduler, *services.input)
{
}

AnnotationController::~AnnotationController()
{
    backdropThread_.stop();
    // The shared controller outlives the application object; windows die with that.
    if (!QCoreApplication::instance()) return;
    for (const QPointer<AnnotationCanvasView>& panel : panels_) delete panel;
    delete palette_;
}

AnnotationController& AnnotationController::shared()
{
    static AnnotationController controller(ScreenToolServices::installed());
    return controller;
}

std::vector<AnnotationCanvasView*> AnnotationController::panels() const
{
    std::vector<AnnotationCanvasView*> result;
    for (const QPointer<AnnotationCanvasView>& panel : panels_)
        if (panel) result.push_back(panel);
    return result;
}

AnnotationPalette* AnnotationController::palette() const { return palette_; }

void AnnotationController::toggle(const PetalAnnotateConfig& config)
{
    config_ = config;
    if (panels_.empty()) {
        show(config);
        return;
    }
    // The canvases keep their colour and width; only whether the marks
    // persist takes effect, at the next end of drawing.
    if (editing_)
        endEditing();
    else
        beginEditing();
}

void AnnotationController::preview(const PetalAnnotateConfig& config) { show(config); }

void AnnotationController::show(const PetalAnnotateConfig& config)
{
    clearPanels();
    config_ = config;
    cut_ = !services_.screens->hasCompositor();
    const QColor color = config.color.color();
    for (const DisplayScreen& screen : services_.screens->screens()) {
        auto* panel = new AnnotationCanvasView(screen.frame.toAlignedRect(), color, config.lineWidth, cut_);
        panels_.emplace_back(panel);
    }
    makePalette();
    editing_ = true;
    escape_.start([this] { endEditing(); });
    if (cut_)
        startBackdrops();  // the windows appear with the first picture
    else
        showEditingWindows();
}

void AnnotationController::makePalette()
{
    palette_ = new AnnotationPalette(config_.color.color(), config_.lineWidth, cut_);
    connect(palette_, &AnnotationPalette::penSelected, this, &AnnotationController::selectPen);
    connect(palette_, &AnnotationPalette::eraserSelected, this, &AnnotationController::selectEraser);
    connect(palette_, &AnnotationPalette::colorChanged, this, &AnnotationController::changeColor);
    connect(palette_, &AnnotationPalette::widthChanged, this, &AnnotationController::changeWidth);
    connect(palette_, &AnnotationPalette::clearRequested, this, &AnnotationController::clearMarks);
    connect(palette_, &AnnotationPalette::doneRequested, this, &AnnotationController::finishEditing);
}

void AnnotationController::placePalette()
{
    if (!palette_) return;
    const std::vector<DisplayScreen> screens = services_.screens->screens();
    if (screens.empty()) return;
    const QPointF pointer = services_.screens->pointerPosition();
    const DisplayScreen* target = &screens.front();
    for (const DisplayScreen& screen : screens)
        if (screen.frame.contains(pointer)) {
            target = &screen;
            break;
        }
    const QRectF usable = target->visibleFrame;
    palette_->move(static_cast<int>(std::lround(usable.right() - palette_->width() - paletteInset)),
                   static_cast<int>(std::lround(usable.top() + paletteInset)));
}

void AnnotationController::showEditingWindows()
{
    for (const QPointer<AnnotationCanvasView>& panel : panels_) {
        if (!panel || panel->isVisible()) continue;
        panel->show();
    }
    // Above the canvases, where the pointer is now.
    if (palette_ && !palette_->isVisible()) {
        placePalette();
        palette_->show();
        palette_->raise();
    }
}

void AnnotationController::beginEditing()
{
    editing_ = true;
    for (const QPointer<AnnotationCanvasView>& panel : panels_) {
        if (!panel) continue;
        panel->setEditing(true);
        if (!cut_) panel->raise();
    }
    escape_.start([this] { endEditing(); });
    if (cut_)
        startBackdrops();
    else
        showEditingWindows();
}

void AnnotationController::endEditing()
{
    if (!editing_) return;
    editing_ = false;
    escape_.stop();
    stopBackdrops();
    if (palette_) palette_->hide();
    if (!config_.persistsWhenEditingEnds) {
        clearPanels();
        return;
    }
    // The marks stay; clicks pass through them.
    for (const QPointer<AnnotationCanvasView>& panel : panels_) {
        if (!panel) continue;
        panel->setEditing(false);
        panel->show();
    }
}

void AnnotationController::clearPanels()
{
    escape_.stop();
    stopBackdrops();
    if (palette_) {
        palette_->hide();
        palette_->deleteLater();
        palette_ = nullptr;
    }
    for (const QPointer<AnnotationCanvasView>& panel : panels_) {
        if (!panel) continue;
        panel->hide();
        panel->deleteLater();
    }
    panels_.clear();
    editing_ = false;
}

void AnnotationController::selectPen()
{
    for (AnnotationCanvasView* panel : panels()) {
        panel->canvas().setMode(AnnotationCanvas::Mode::pen);
        panel->canvasChanged();
    }
}

void AnnotationController::selectEraser()
{
    for (AnnotationCanvasView* panel : panels()) {
        panel->canvas().setMode(AnnotationCanvas::Mode::eraser);
        panel->canvasChanged();
    }
}

void AnnotationController::changeColor(const QColor& color)
{
    for (AnnotationCanvasView* panel : panels()) {
        panel->canvas().setColor(color);
        panel->canvasChanged();
    }
}

void AnnotationController::changeWidth(double width)
{
    for (AnnotationCanvasView* panel : panels()) {
        panel->canvas().setLineWidth(width);
        panel->canvasChanged();
    }
}

void AnnotationController::clearMarks()
{
    for (AnnotationCanvasView* panel : panels()) {
        panel->canvas().clear();
        panel->canvasChanged();
    }
}

// --- The picture beneath the canvases, without a compositor ---

void AnnotationController::startBackdrops()
{
    stopBackdrops();
    backdropAreas_.clear();
    std::vector<std::uintptr_t> excluded;
    for (const DisplayScreen& screen : services_.screens->screens())
        backdropAreas_.push_back(ZoomLensGeometry::devicePixels(screen));
    for (const QPointer<AnnotationCanvasView>& panel : panels_)
        if (panel) excluded.push_back(static_cast<std::uintptr_t>(panel->winId()));
    if (palette_) excluded.push_back(static_cast<std::uintptr_t>(palette_->winId()));

    const unsigned generation = ++generation_;
    backdropThread_.start(
        *services_.capture, excluded, [] { return backdropIntervalSeconds; },
        [this, generation](ScreenCaptureSession& session, std::string& error) {
            return backdropTurn(generation, session, error);
        },
        [this, generation](const std::optional<std::string>& failure) {
            if (!failure) return;
            const std::string error = *failure;
            QMetaObject::invokeMethod(
                this,
                [this, generation, error] {
                    if (generation != generation_) return;
                    // Drawing still works over a still picture of the screens.
                    qWarning("Annotation backdrop failed: %s", error.c_str());
                    takeStillBackdrops();
                    showEditingWindows();
                },
                Qt::QueuedConnection);
        },
        [](const std::string& error) { qWarning("Annotation backdrop failed: %s", error.c_str()); });
}

void AnnotationController::stopBackdrops()
{
    ++generation_;
    backdropThread_.stop();
    std::lock_guard lock(backdropMutex_);
    backdrops_.clear();
}

bool AnnotationController::backdropTurn(unsigned generation, ScreenCaptureSession& session, std::string& error)
{
    std::vector<QImage> pictures(backdropAreas_.size());
    for (std::size_t i = 0; i < backdropAreas_.size(); ++i)
        if (!session.capture(backdropAreas_[i], pictures[i], error)) return false;
    {
        std::lock_guard lock(backdropMutex_);
        backdrops_ = std::move(pictures);
    }
    if (!backdropsPending_.exchange(true)) {
        QMetaObject::invokeMethod(this, [this, generation] { backdropsArrived(generation); }, Qt::QueuedConnection);
    }
    return true;
}

void AnnotationController::takeStillBackdrops()
{
    for (const QPointer<AnnotationCanvasView>& panel : panels_) {
        if (!panel) continue;
        if (QScreen* screen = QGuiApplication::screenAt(panel->geometry().center()))
            panel->setBackdrop(screen->grabWindow(0, panel->x() - screen->geometry().x(),
                                                  panel->y() - screen->geometry().y(), panel->width(),
                                                  panel->height())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32));
    }
}

void AnnotationController::backdropsArrived(unsigned generation)
{
    backdropsPending_ = false;
    if (generation != generation_ || !editing_) return;
    std::vector<QImage> pictures;
    {
        std::lock_guard lock(backdropMutex_);
        pictures = backdrops_;
    }
    for (std::size_t i = 0; i < panels_.size() && i < pictures.size(); ++i)
        if (panels_[i]) panels_[i]->setBackdrop(pictures[i]);
    showEditingWindows();
}

}  // namespace vantrel
