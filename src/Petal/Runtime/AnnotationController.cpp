#include "Petal/Runtime/AnnotationController.h"

#include "Petal/Runtime/AnnotationCanvasView.h"
#include "Petal/Runtime/AnnotationPalette.h"
#include "Petal/Runtime/ZoomLensGeometry.h"
#include "Platform/ScreenCapture.h"
#include "Platform/ScreenLayout.h"
#include "UI/WindowCommands.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace vantrel {

namespace {

constexpr double paletteInset = 20;

AnnotationCanvas::Mode startingTool(PetalAnnotateConfig::Tool tool)
{
    switch (tool) {
    case PetalAnnotateConfig::Tool::pen: return AnnotationCanvas::Mode::pen;
    case PetalAnnotateConfig::Tool::rectangle: return AnnotationCanvas::Mode::box;
    case PetalAnnotateConfig::Tool::text: return AnnotationCanvas::Mode::text;
    }
    return AnnotationCanvas::Mode::pen;
}

}  // namespace

AnnotationController::AnnotationController(Services services, QObject* parent)
    : QObject(parent), services_(services), escape_(*services.scheduler, *services.input)
{
}

AnnotationController::~AnnotationController()
{
    backdropThread_.stop();
    for (const QPointer<AnnotationCanvasView>& panel : panels_) delete panel;
    delete palette_;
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
    const AnnotationCanvas::Mode tool = startingTool(config.defaultTool);
    for (const DisplayScreen& screen : services_.screens->screens()) {
        auto* panel = new AnnotationCanvasView(screen.frame.toAlignedRect(), color, config.lineWidth, cut_);
        panel->canvas().setMode(tool);
        connectCanvas(panel);
        panels_.emplace_back(panel);
    }
    makePalette();
    palette_->showTool(tool);
    editing_ = true;
    escape_.start([this] { escapePressed(); });
    if (cut_)
        startBackdrops();  // the windows appear with the first picture
    else
        showEditingWindows();
}

void AnnotationController::makePalette()
{
    palette_ = new AnnotationPalette(config_.color.color(), config_.lineWidth, cut_);
    connect(palette_, &AnnotationPalette::toolSelected, this, &AnnotationController::selectTool);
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
    holdKeyboard();
}

void AnnotationController::connectCanvas(AnnotationCanvasView* canvas)
{
    connect(canvas, &AnnotationCanvasView::keyTyped, this, &AnnotationController::keyTyped);
    // One text is typed at a time: a new one keeps those of the other screens.
    connect(canvas, &AnnotationCanvasView::typingStarted, this, [this, canvas] { commitTexts(canvas); });
}

AnnotationCanvasView* AnnotationController::typingCanvas() const
{
    for (AnnotationCanvasView* panel : panels())
        if (panel->canvas().isTyping()) return panel;
    return nullptr;
}

void AnnotationController::keyTyped(QKeyEvent* event)
{
    if (!editing_) return;
    if (event->keyCombination() == WindowCommands::quitKeys[0]) {
        event->accept();
        // The drawing ends first, as Done ends it: the question that quitting
        // may ask needs the keyboard and the screen the layer holds.
        endEditing();
        WindowCommands::quit();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (AnnotationCanvasView* typing = typingCanvas()) {
        AnnotationCanvas& canvas = typing->canvas();
        bool changed = false;
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: changed = canvas.commitText(); break;
        case Qt::Key_Backspace: changed = canvas.deleteBackward(); break;
        default:
            // Shortcuts with Ctrl, Alt or Super type nothing (AltGr's characters do).
            if (!modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)
                || modifiers.testFlag(Qt::GroupSwitchModifier))
                changed = canvas.type(event->text());
        }
        if (changed) typing->canvasChanged();
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) return;
    switch (event->key()) {
    case Qt::Key_P: selectTool(AnnotationCanvas::Mode::pen); break;
    case Qt::Key_R: selectTool(AnnotationCanvas::Mode::box); break;
    case Qt::Key_T: selectTool(AnnotationCanvas::Mode::text); break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: clearMarks(); break;
    default: return;
    }
    event->accept();
}

void AnnotationController::escapePressed()
{
    // Escape first ends the text being typed, then the drawing.
    if (AnnotationCanvasView* typing = typingCanvas()) {
        typing->canvas().commitText();
        typing->canvasChanged();
        return;
    }
    endEditing();
}

void AnnotationController::commitTexts(const AnnotationCanvasView* except)
{
    for (AnnotationCanvasView* panel : panels())
        if (panel != except && panel->canvas().commitText()) panel->canvasChanged();
}

bool AnnotationController::holdsKeyboard() const
{
    QWidget* grabber = QWidget::keyboardGrabber();
    for (const QPointer<AnnotationCanvasView>& panel : panels_)
        if (panel && panel == grabber) return true;
    return false;
}

void AnnotationController::holdKeyboard()
{
    if (holdsKeyboard()) return;
    // One canvas takes the keys for all; the window system says whether it
    // may (another client may hold the keyboard).
    for (const QPointer<AnnotationCanvasView>& panel : panels_) {
        if (!panel || !panel->isVisible()) continue;
        QWindow* window = panel->windowHandle();
        if (!window || !window->setKeyboardGrabEnabled(true)) return;
        panel->grabKeyboard();
        return;
    }
}

void AnnotationController::releaseKeyboard()
{
    for (const QPointer<AnnotationCanvasView>& panel : panels_)
        if (panel && panel == QWidget::keyboardGrabber()) panel->releaseKeyboard();
}

void AnnotationController::beginEditing()
{
    editing_ = true;
    for (const QPointer<AnnotationCanvasView>& panel : panels_) {
        if (!panel) continue;
        panel->setEditing(true);
        if (!cut_) panel->raise();
    }
    escape_.start([this] { escapePressed(); });
    if (cut_)
        startBackdrops();
    else
        showEditingWindows();
}

void AnnotationController::endEditing()
{
    if (!editing_) return;
    commitTexts();
    editing_ = false;
    releaseKeyboard();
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
    releaseKeyboard();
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

void AnnotationController::selectTool(AnnotationCanvas::Mode tool)
{
    for (AnnotationCanvasView* panel : panels()) {
        panel->canvas().setMode(tool);
        panel->canvasChanged();
    }
    if (palette_) palette_->showTool(tool);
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
