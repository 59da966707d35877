#include "Petal/Runtime/ZoomToCursorController.h"

#include "Petal/Runtime/ZoomFrameSampler.h"
#include "Petal/Runtime/ZoomLensGeometry.h"
#include "Petal/Runtime/ZoomLensWindow.h"
#include "Platform/ScreenCapture.h"
#include "Platform/ScreenLayout.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The per-frame line is for debugging only: enable it with
// QT_LOGGING_RULES="vantrel.zoom.debug=true".
Q_LOGGING_CATEGORY(zoomLog, "vantrel.zoom", QtInfoMsg)

const char* const captureFailedText = "Zoom capture failed: the screen could not be read through the X server.";
const char* const accessDeniedText = "This session does not let Vantrel read the screen";

// Beyond this a lens is no longer a lens (and no window could be that big).
constexpr double largestLensSide = 4096;
constexpr double smallestLensSide = 16;

int side(double points)
{
    if (!std::isfinite(points)) return static_cast<int>(smallestLensSide);
    return static_cast<int>(std::lround(std::clamp(points, smallestLensSide, largestLensSide)));
}

}  // namespace

ZoomToCursorController::ZoomToCursorController(Services services, QObject* parent)
    : QObject(parent), services_(services), escape_(*services.scheduler, *services.input)
{
}

ZoomToCursorController::~ZoomToCursorController()
{
    captureThread_.stop();
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
    delete panel_;
}

ZoomLensWindow* ZoomToCursorController::panel() const { return panel_; }

bool ZoomToCursorController::isOn() const { return panel_ != nullptr; }

QSize ZoomToCursorController::lensSize(const PetalZoomToCursorConfig& config)
{
    return {side(config.width), side(config.height)};
}

void ZoomToCursorController::toggle(const PetalZoomToCursorConfig& config)
{
    if (panel_)
        stop();
    else
        start(config);
}

void ZoomToCursorController::start(const PetalZoomToCursorConfig& config)
{
    currentConfig_ = config;
    loggedFirstFrame_ = false;
    const QSize size = lensSize(config);
    const QPointF pointer = services_.screens->pointerPosition();
    panel_ = new ZoomLensWindow(config, frameMailbox_, ScreenOverlayWindow::frameCentredOn(pointer, size),
                                !services_.screens->hasCompositor());
    aimAt(pointer);
    services_.input->addListener(this, GlobalInputSource::pointerMotion);
    escape_.start([this] { stop(); });
    const unsigned generation = ++generation_;
    services_.scheduler->schedule(0, this, [this, generation] { beginCapture(generation); });
}

void ZoomToCursorController::stop()
{
    // Any step of a start still to come finds its lens gone.
    ++generation_;
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
    escape_.stop();
    captureThread_.stop();
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    currentConfig_.reset();
    frameMailbox_.clear();
}

void ZoomToCursorController::showLens()
{
    if (panel_ && !panel_->isVisible()) panel_->show();
}

void ZoomToCursorController::beginCapture(unsigned generation)
{
    if (generation != generation_ || !panel_) return;
    ScreenCapture& capture = *services_.capture;
    if (!capture.hasAccess()) {
        const bool granted = capture.requestAccess();
        if (generation != generation_ || !panel_) return;
        if (!granted) {
            panel_->showStatus(QString::fromUtf8(accessDeniedText));
            showLens();
            return;
        }
    }
    if (!ZoomLensGeometry::displayFor(services_.screens->pointerPosition(), services_.screens->screens())) {
        showLens();  // "Starting zoom…" stays
        return;
    }
    // The lens is shown only once the capture is open: the capture must
    // never find the lens over what it reads.
    const std::vector<std::uintptr_t> excluded{static_cast<std::uintptr_t>(panel_->winId())};
    captureThread_.start(
        capture, excluded,
        [this] {
            const double rate = cropState_.get().framesPerSecond;
            return rate > 0 ? 1 / rate : 1.0 / 60;
        },
        [this, generation](ScreenCaptureSession& session, std::string& error) {
            return captureTurn(generation, session, error);
        },
        [this, generation](const std::optional<std::string>& failure) {
            QMetaObject::invokeMethod(
                this, [this, generation, failure] { captureOpened(generation, failure); }, Qt::QueuedConnection);
        },
        [this, generation](const std::string& error) {
            QMetaObject::invokeMethod(
                this, [this, generation, error] { captureFailed(generation, error); }, Qt::QueuedConnection);
        });
}

void ZoomToCursorController::captureOpened(unsigned generation, const std::optional<std::string>& failure)
{
    if (generation != generation_ || !panel_) return;
    if (failure) {
        captureFailed(generation, *failure);
        return;
    }
    showLens();
}

void ZoomToCursorController::captureFailed(unsigned generation, const std::string& error)
{
    if (generation != generation_ || !panel_) return;
    panel_->showStatus(QString::fromUtf8(captureFailedText));
    showLens();
    qWarning("Zoom capture failed: %s", error.c_str());
}

bool ZoomToCursorController::captureTurn(unsigned generation, ScreenCaptureSession& session, std::string& error)
{
    const ZoomCrop crop = cropState_.get();
    if (crop.displaySize.isEmpty() || crop.lensPixels.isEmpty()) return true;  // nothing to show yet
    const ZoomLensGeometry::CaptureArea area = ZoomLensGeometry::captureArea(crop.rect, crop.display);
    if (area.area.isEmpty()) return true;
    if (!session.capture(area.area, captured_, error)) return false;
    auto frame = std::make_shared<ZoomFrame>();
    ZoomFrameSampler::sample(captured_, area.source, crop.lensPixels, crop.nearest, frame->image);
    frame->capturedSize = area.area.size();
    frameMailbox_.store(std::move(frame));
    // One hop to the main thread serves every frame stored until it runs.
    if (!framesPending_.exchange(true)) {
        QMetaObject::invokeMethod(this, [this, generation] { framesArrived(generation); }, Qt::QueuedConnection);
    }
    return true;
}

void ZoomToCursorController::framesArrived(unsigned generation)
{
    framesPending_ = false;
    if (generation != generation_ || !panel_) return;
    const std::shared_ptr<const ZoomFrame> frame = frameMailbox_.latest();
    if (!frame) return;
    const QSize size = frame->capturedSize;
    if (!loggedFirstFrame_) {
        loggedFirstFrame_ = true;
        qCInfo(zoomLog, "Zoom to Cursor frame: %d × %d, region=true", size.width(), size.height());
    } else {
        qCDebug(zoomLog, "Zoom to Cursor frame: %d × %d, region=true", size.width(), size.height());
    }
    panel_->frameArrived();
}

void ZoomToCursorController::pointerMoved()
{
    // One look at where the pointer is serves every move since the last.
    motion_.request(*services_.scheduler, this, [this] { updateCursorPosition(); });
}

void ZoomToCursorController::updateCursorPosition()
{
    if (!panel_ || !currentConfig_) return;
    const QPointF pointer = services_.screens->pointerPosition();
    panel_->centreOn(pointer);
    aimAt(pointer);
}

void ZoomToCursorController::aimAt(QPointF pointer)
{
    if (!currentConfig_) return;
    const std::vector<DisplayScreen> screens = services_.screens->screens();
    const std::optional<DisplayScreen> display = ZoomLensGeometry::displayFor(pointer, screens);
    if (!display) return;
    const QSize size = lensSize(*currentConfig_);
    ZoomCrop crop;
    crop.rect = ZoomLensGeometry::visibleRect(pointer, display->frame, QSizeF(size), currentConfig_->magnification);
    crop.displaySize = display->frame.size();
    crop.display = *display;
    const double ratio = display->devicePixelRatio > 0 ? display->devicePixelRatio : 1;
    crop.lensPixels = QSize(static_cast<int>(std::lround(size.width() * ratio)),
                            static_cast<int>(std::lround(size.height() * ratio)));
    crop.nearest = ZoomLensGeometry::usesNearestSampling(currentConfig_->magnification);
    crop.framesPerSecond = ZoomLensGeometry::maximumFramesPerSecond(pointer, screens);
    cropState_.set(crop);
}

}  // namespace vantrel
