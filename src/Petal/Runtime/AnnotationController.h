#pragma once

#include "Platform/Time/Scheduler.h"
#include "Petal/Models/PetalAnnotateConfig.h"
#include "Petal/Runtime/AnnotationCanvas.h"
#include "Petal/Runtime/EscapeKeyWatch.h"
#include "Petal/Runtime/ScreenCaptureThread.h"
#include "Petal/Runtime/ScreenToolServices.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <atomic>
#include <mutex>
#include <vector>

class QKeyEvent;

namespace vantrel {

class AnnotationCanvasView;
class AnnotationPalette;
class GlobalInputSource;
class ScreenCapture;
class ScreenCaptureSession;
class ScreenLayout;

// The drawing layer over every screen: one canvas window per screen and a
// small palette at the top right of the screen under the pointer. A Petal
// entry toggles it: the first run opens it for drawing, with the entry's
// starting tool, the next ends the drawing (the marks stay on the screen,
// click-through, when the entry's settings say so, else they go), the one
// after resumes drawing on them. Done and Escape end the drawing as well.
// The Petal editor's preview opens a fresh layer. Main thread only.
//
// While drawing, the layer holds the keyboard (the pointer is its already):
// P, R and T choose the pen, the box and the text tool, Delete (or
// Backspace) clears, and the keys type into a text being typed, which
// Return or Escape ends. Ctrl+Q quits Vantrel, as in its windows, once the
// drawing has ended as Done ends it. Focus never moves, so once the drawing
// ends the keys go where they went before. Where the keyboard cannot be had,
// Escape typed in another application still ends the drawing.
//
// Without a compositor the canvases cannot be see-through while drawing: a
// thread of their own keeps a picture of the desktop beneath them fresh
// (a few times a second), and they appear once the first picture is there.
class AnnotationController final : public QObject {
    Q_OBJECT

public:
    using Services = ScreenToolServices;

    // How often the picture beneath the canvases is taken again.
    static constexpr double backdropIntervalSeconds = 0.25;

    explicit AnnotationController(Services services, QObject* parent = nullptr);
    ~AnnotationController() override;

    // Keeps `config`; then ends or resumes the drawing of the layer shown,
    // or opens one.
    void toggle(const PetalAnnotateConfig& config);
    // Opens a fresh layer with `config`, marks shown before discarded.
    void preview(const PetalAnnotateConfig& config);

    bool isEditing() const { return editing_; }
    bool isShown() const { return !panels_.empty(); }
    std::vector<AnnotationCanvasView*> panels() const;
    AnnotationPalette* palette() const;
    const PetalAnnotateConfig& config() const { return config_; }
    bool isTakingBackdrops() const { return backdropThread_.isRunning(); }

    // The palette's actions, each for every canvas.
    void selectTool(AnnotationCanvas::Mode tool);
    void changeColor(const QColor& color);
    void changeWidth(double width);
    void clearMarks();
    void finishEditing() { endEditing(); }

    // The canvas whose text is being typed, if any.
    AnnotationCanvasView* typingCanvas() const;
    // Whether the layer holds the keyboard.
    bool holdsKeyboard() const;

private:
    void show(const PetalAnnotateConfig& config);
    void beginEditing();
    void endEditing();
    void clearPanels();
    void makePalette();
    void placePalette();
    void showEditingWindows();
    void connectCanvas(AnnotationCanvasView* canvas);
    void keyTyped(QKeyEvent* event);
    void escapePressed();
    void commitTexts(const AnnotationCanvasView* except = nullptr);
    void holdKeyboard();
    void releaseKeyboard();

    void startBackdrops();
    void stopBackdrops();
    void backdropsArrived(unsigned generation);
    void takeStillBackdrops();
    // On the capture thread.
    bool backdropTurn(unsigned generation, ScreenCaptureSession& session, std::string& error);

    Services services_;
    std::vector<QPointer<AnnotationCanvasView>> panels_;
    QPointer<AnnotationPalette> palette_;
    PetalAnnotateConfig config_;
    bool editing_ = false;
    bool cut_ = false;
    EscapeKeyWatch escape_;

    ScreenCaptureThread backdropThread_;
    unsigned generation_ = 0;
    std::vector<QRect> backdropAreas_;  // read by the capture thread; set before it starts
    std::mutex backdropMutex_;
    std::vector<QImage> backdrops_;
    std::atomic<bool> backdropsPending_{false};
};

}  // namespace vantrel
