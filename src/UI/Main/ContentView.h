#pragma once

#include "Engine/SaveConfirmationEvent.h"
#include "UI/Main/PermissionActions.h"
#include "UI/NoticeBoard.h"

#include <QEasingCurve>
#include <QWidget>

#include <optional>

class QParallelAnimationGroup;
class QPropertyAnimation;

namespace vantrel {

class BannerStrip;
class CanvasState;
class GraphEngine;
class InspectorView;
class MainToolbar;
class SaveToastView;
class Scheduler;
class SidePanelSlot;
class UpdateChecker;

// The content of a main window: the banner strip, the toolbar, then the node
// library, the canvas and the inspector side by side, with the save toast
// over the top of the canvas (clear of an open popover). It owns the window's
// canvas state; the graph itself lives in the engine, which all main windows
// share with its undo history. Its toast is the window's notice board: what
// the window could not do (open a help page or a link) is said there too.
class ContentView : public QWidget, public NoticeBoard {
    Q_OBJECT

public:
    static constexpr double toastSeconds = 2.0;
    // The toast's card stands this far below the toolbar.
    static constexpr int toastTopInset = 24;
    static constexpr const char* nothingSavedMessage = "No preset selected to overwrite";
    static constexpr const char* nothingSavedDetail =
        "Nothing was saved. Open a preset or save this graph as a new one in Graph Presets.";

    ContentView(GraphEngine& engine, UpdateChecker& updates, Scheduler& scheduler, PermissionActions permissions,
                QWidget* parent = nullptr);
    ~ContentView() override;

    CanvasState& canvas() const { return *canvas_; }
    BannerStrip* bannerStrip() const { return banners_; }
    MainToolbar* toolbar() const { return toolbar_; }
    SidePanelSlot* librarySlot() const { return library_; }
    SidePanelSlot* inspectorSlot() const { return inspector_; }
    InspectorView* inspector() const { return inspectorView_; }
    QWidget* canvasArea() const { return canvasArea_; }
    SaveToastView* saveToastView() const { return toastView_; }
    // The save notice the toast shows; none while it is hidden or shows a
    // warning.
    const std::optional<SaveConfirmationEvent>& saveToast() const { return saveToast_; }
    // Where the toast's card stands, in this view's coordinates: below the
    // toolbar over the canvas, elsewhere over the canvas while a popover of
    // the toolbar would be under it.
    QRect toastRect() const;

    // Shows the toast's warning with these texts, for as long as a save's.
    void showNotice(const QString& message, const QString& detail) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void presentSaveToast(const SaveConfirmationEvent& event);
    void presentNothingSaved();
    // Shows the toast as it was last set, for two seconds unless another
    // notice takes its place.
    void showToast();
    void hideSaveToast();
    void placeToast();
    void animateToast(double fromOpacity, double toOpacity, int milliseconds, QEasingCurve curve);

    GraphEngine& engine_;
    Scheduler& scheduler_;
    CanvasState* canvas_;
    BannerStrip* banners_;
    MainToolbar* toolbar_;
    SidePanelSlot* library_;
    QWidget* canvasArea_;
    SidePanelSlot* inspector_;
    InspectorView* inspectorView_;
    SaveToastView* toastView_;
    QPropertyAnimation* toastFade_;
    QPropertyAnimation* toastSlide_;
    QParallelAnimationGroup* toastMotion_;
    std::optional<SaveConfirmationEvent> saveToast_;
    std::optional<Uuid> toastShown_;
    QPoint toastAt_;
    bool observingSaves_ = false;
};

}  // namespace vantrel
