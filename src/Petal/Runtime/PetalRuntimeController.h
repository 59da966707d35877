#pragma once

#include "Actions/PetalRuntime.h"
#include "Platform/Time/Scheduler.h"
#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalDirectionalSplitItem.h"
#include "Petal/Runtime/PetalFlowerContent.h"
#include "Petal/Runtime/PetalInvocationState.h"
#include "Petal/Runtime/PetalSelectionEngine.h"
#include "Petal/Runtime/PetalSelectionSnapshot.h"
#include "Petal/Runtime/PetalTargetRunner.h"
#include "Platform/GlobalInputSource.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>
#include <vector>

namespace vantrel {

class Clipboard;
class PetalGraphStore;
class PetalOverlayPanel;
class PetalScreenTools;
class PetalStore;
class ScreenLayout;
class Workspace;

// The one object that puts a Petal on the screen. A show-Petal action or a
// test of the Petal editor hands it a request: it closes what it shows,
// loads the Petal (for an action, the one the frontmost application's
// workspace binding names), opens an overlay panel around the pointer (or
// the main screen's centre) and, a moment later, starts watching global
// input. Pointer motion, scrolling, left clicks and Escape then select a
// leaf, an entry or a bubble of a directional split; a click, the release
// of the holding trigger or Escape ends the presentation, running the chosen
// entry's target when asked.
//
// Positions are global, y down (Qt's); pointer offsets handed to the
// selection geometry have y up. Times come from the scheduler, which also
// runs every delay. Main thread only.
class PetalRuntimeController final : public QObject, public PetalRuntime, private GlobalInputSource::Listener {
    Q_OBJECT

public:
    // What the controller works through; none of it owned. Without screen
    // tools, the registered ones are asked at each use.
    struct Services {
        PetalStore* store = nullptr;
        PetalGraphStore* graphs = nullptr;
        Scheduler* scheduler = nullptr;
        GlobalInputSource* input = nullptr;
        ScreenLayout* screens = nullptr;
        Workspace* workspace = nullptr;
        Clipboard* clipboard = nullptr;
        PetalScreenTools* tools = nullptr;
    };

    // Input monitors start this long after a presentation.
    static constexpr double monitorDelaySeconds = 0.05;
    // A left press earlier than this after the overlay opened is ignored.
    static constexpr double clickGraceSeconds = 0.08;
    // A chosen key combination is posted this long after the overlay closed.
    static constexpr double keyDelaySeconds = 0.06;
    // A sticky press that moves farther drags the panel.
    static constexpr double dragThreshold = 5;
    // Scrolling is measured in points of travel; one wheel notch travels
    // this far, enough for one step at the default threshold of 18.
    static constexpr double pointsPerWheelNotch = 20;

    explicit PetalRuntimeController(Services services, QObject* parent = nullptr);
    ~PetalRuntimeController() override;

    // None when the Petal is shown, else why not.
    std::optional<std::string> present(const PetalPresentationRequest& request) override;
    // A show-Petal action's request, running what is chosen.
    std::optional<std::string> presentShowPetal(const Uuid& petalID, PetalPresentationMode mode, PetalCursorAnchor anchor,
                                             bool cancelExisting, bool allowNested);
    void handleTriggerEnded() override;
    // Draws ahead the pictures of these Petals' first frame, so that the
    // first time one is shown its window maps without drawing them first.
    // A Petal that cannot be read is passed over (showing it will say why).
    void prepare(const std::vector<Uuid>& petalIDs);
    // Ends the presentation, running the chosen entry when asked; a sticky
    // Petal runs it and stays open.
    void cancel(bool execute);

    PetalInvocationState state() const { return state_; }
    const PetalSelectionSnapshot& selection() const { return selection_; }
    PetalOverlayPanel* panel() const;
    const std::optional<PetalDefinition>& definition() const { return definition_; }
    const std::optional<PetalPresentationRequest>& request() const { return request_; }
    const PetalSelectionEngine& engine() const { return engine_; }
    QPointF centerPoint() const { return centerPoint_; }
    bool monitorsInstalled() const { return listenedSource() != nullptr || watchingOwnWindow_; }
    bool isDraggingPanel() const { return isDraggingPanel_; }
    std::optional<int> expandedSplitLeafIndex() const { return expandedSplitLeafIndex_; }
    std::optional<int> pendingSplitLeafIndex() const { return pendingSplitLeafIndex_; }
    // Would a choice now run an entry (whether or not the request runs it)?
    bool hasSelectedAction() const;

    static PetalSelectionSnapshot restingSelection() { return {std::nullopt, 0, true, std::nullopt}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void stateChanged();
    void selectionChanged();
    // The overlay has painted a frame on screen.
    void framePainted();

private:
    // Global input, heard while a Petal is shown; the work is done on a
    // later turn of the event loop.
    void keyPressed(const GlobalInputSource::KeyPress& key) override;
    void buttonPressed(const GlobalInputSource::ButtonPress& press) override;
    void buttonReleased(const GlobalInputSource::ButtonPress& release) override;
    void scrolled(const GlobalInputSource::Scroll& scroll) override;
    void pointerMoved() override;
    void later(std::function<void()> work);

    void setState(PetalInvocationState state);
    void setSelection(const PetalSelectionSnapshot& selection);
    void teardown(PetalInvocationState reason);
    void showPanel(const PetalDefinition& definition);
    void refreshPanelContent();
    // The Petal an action naming `petalID` shows over the application in front.
    Uuid resolvedForFrontmost(const Uuid& petalID) const;
    static PetalFlowerContent contentFor(const PetalDefinition& definition, const PetalSelectionSnapshot& selection,
                                         bool sticky, std::optional<int> expandedSplitLeafIndex);

    void installMonitors();
    void removeMonitors();
    void handlePointerMotion();
    void handleScroll(double deltaY);
    void handleLeftClick(bool down);
    void updateSelectionFromCursor();
    // The pointer's offset from the flower's centre, y up.
    QPointF pointerOffset() const;

    std::vector<PetalDirectionalSplitItem> directionalItems(int leafIndex, int entryCount) const;
    void scheduleDirectionalExpansionIfNeeded(std::optional<int> leafIndex);
    void collapseDirectionalSplit();
    void cancelPendingDirectionalExpansion();

    std::optional<PetalEntry> selectedEntryForExecution() const;
    PetalScreenTools& tools() const;

    Services services_;
    PetalInvocationState state_ = PetalInvocationState::idle;
    PetalSelectionSnapshot selection_ = restingSelection();
    QPointer<PetalOverlayPanel> panel_;
    QPointer<PetalOverlayPanel> spare_;  // the last one, hidden, to be shown again
    std::optional<PetalDefinition> definition_;
    PetalSelectionEngine engine_;
    std::optional<PetalPresentationRequest> request_;
    QPointF centerPoint_;
    double presentedAt_ = 0;

    bool isDraggingPanel_ = false;
    QPointF dragGrabOffset_;
    std::optional<QPointF> stickyPressOrigin_;
    bool stickyMovedDuringPress_ = false;
    bool stickyPressInCenter_ = false;

    std::optional<int> expandedSplitLeafIndex_;
    std::optional<int> pendingSplitLeafIndex_;
    ScheduledTask splitExpansion_;

    bool motionPending_ = false;
    // Without global input, the overlay's own window is where input is heard.
    bool watchingOwnWindow_ = false;
    // Says so once the overlay takes presses.
    ScheduledTask takingPresses_;
    // What the panel shows was built from these; the same again changes nothing.
    struct Shown {
        PetalSelectionSnapshot selection;
        bool sticky = false;
        std::optional<int> expandedSplitLeafIndex;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::optional<Shown> shown_;
};

}  // namespace vantrel
