#include "Petal/Runtime/PetalRuntimeController.h"

#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "Petal/Runtime/PetalCenterCopy.h"
#include "Petal/Runtime/PetalDirectionalSplitLayout.h"
#include "Petal/Runtime/PetalEntryChoice.h"
#include "Petal/Runtime/PetalOverlayPanel.h"
#include "Petal/Runtime/PetalPanelPlacement.h"
#include "Petal/Runtime/PetalRingLayout.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "Petal/Runtime/PetalScreenTools.h"
#include "Platform/ScreenLayout.h"
#include "Platform/Workspace.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace vantrel {

namespace {

constexpr std::uint16_t escapeKeyCode = 53;
constexpr int leftButton = 0;

// A line when a shown Petal starts taking the pointer's presses (its input
// watched and the click grace over), named by the Petal: a press from then
// on chooses. Enable it with QT_LOGGING_RULES="vantrel.petal.debug=true".
Q_LOGGING_CATEGORY(petalLog, "vantrel.petal", QtInfoMsg)

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

int entryCount(const PetalLeaf& leaf) { return static_cast<int>(leaf.module.entries().size()); }

}  // namespace

PetalRuntimeController::PetalRuntimeController(Services services, QObject* parent)
    : QObject(parent), services_(services)
{
}

PetalRuntimeController::~PetalRuntimeController()
{
    removeMonitors();
    delete panel_;
    delete spare_;
}

PetalOverlayPanel* PetalRuntimeController::panel() const { return panel_; }

PetalScreenTools& PetalRuntimeController::tools() const
{
    return services_.tools ? *services_.tools : PetalScreenTools::shared();
}

// --- Presentation and lifecycle ---

std::optional<std::string> PetalRuntimeController::present(const PetalPresentationRequest& request)
{
    // What the open Petal covers shows it until the windows below repaint.
    const std::optional<PetalOverlayPanel::Footprint> replaced =
        panel_ ? panel_->footprint() : std::nullopt;
    teardown(PetalInvocationState::cancelling);

    PetalDefinition chosen;
    try {
        chosen = services_.store->load(request.petalID);
    } catch (const std::exception& error) {
        qWarning("Petal present failed: %s", error.what());
        setState(PetalInvocationState::idle);
        return std::string(error.what());
    }

    // An action shows the Petal bound to the application the user works in.
    // A test from the editor shows what it asks for: the frontmost
    // application is then Vantrel itself, whose binding is not the point.
    if (request.resolveWorkspace) {
        const Uuid resolved = resolvedForFrontmost(chosen.id);
        if (resolved != chosen.id) {
            try {
                chosen = services_.store->load(resolved);
            } catch (const std::exception&) {
                // The requested Petal stays.
            }
        }
    }

    request_ = request;
    definition_ = chosen;
    engine_ = PetalSelectionEngine(chosen);
    setSelection(restingSelection());
    expandedSplitLeafIndex_.reset();
    pendingSplitLeafIndex_.reset();

    const std::vector<DisplayScreen> screens = services_.screens->screens();
    if (request.anchor == PetalCursorAnchor::mainDisplayCenter && !screens.empty())
        centerPoint_ = screens.front().frame.center();
    else
        centerPoint_ = services_.screens->pointerPosition();
    presentedAt_ = services_.scheduler->now();

    showPanel(chosen);
    switch (request.mode) {
    case PetalPresentationMode::followTrigger:
        setState(chosen.interaction.defaultMode == PetalPresentationMode::momentary
                     ? PetalInvocationState::presentingMomentary
                     : PetalInvocationState::presentingLatched);
        break;
    case PetalPresentationMode::momentary: setState(PetalInvocationState::presentingMomentary); break;
    case PetalPresentationMode::latched:
    case PetalPresentationMode::adaptive:
    case PetalPresentationMode::toggle: setState(PetalInvocationState::presentingLatched); break;
    case PetalPresentationMode::sticky: setState(PetalInvocationState::presentingSticky); break;
    }
    refreshPanelContent();
    if (panel_) panel_->orderFront(replaced);

    services_.scheduler->schedule(monitorDelaySeconds, this, [this] { installMonitors(); });
    return std::nullopt;
}

std::optional<std::string> PetalRuntimeController::presentShowPetal(const Uuid& petalID, PetalPresentationMode mode,
                                                                 PetalCursorAnchor anchor, bool cancelExisting,
                                                                 bool allowNested)
{
    return present({petalID, mode, anchor, cancelExisting, allowNested, true});
}

void PetalRuntimeController::showPanel(const PetalDefinition& definition)
{
    const double side = std::ceil(PetalPanelPlacement::side(definition));
    const QPointF origin = PetalPanelPlacement::origin(centerPoint_, side, services_.screens->screens());
    const QPoint pixel(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y())));
    const int length = static_cast<int>(side);
    const QRect frame(pixel, QSize(length, length));
    const bool shaped = !services_.screens->hasCompositor();
    // The last panel's window is shown again when it fits: a new window and
    // its backing store cost more than the whole frame drawn in it.
    if (spare_ && spare_->size() == frame.size() && spare_->isShaped() == shaped) {
        panel_ = spare_;
        panel_->reuse(frame);
    } else {
        if (spare_) spare_->deleteLater();
        panel_ = new PetalOverlayPanel(*services_.scheduler, frame, shaped);
    }
    spare_ = nullptr;
    panel_->setFramePainted([this] { emit framePainted(); });
    shown_.reset();
    // A panel pushed inside the screen takes the flower's centre with it.
    centerPoint_ = QPointF(pixel) + QPointF(side / 2, side / 2);
}

void PetalRuntimeController::refreshPanelContent()
{
    if (!definition_ || !panel_) return;
    const bool sticky = state_ == PetalInvocationState::presentingSticky;
    // The pointer moves far more often than the selection changes.
    const Shown shown{selection_, sticky, expandedSplitLeafIndex_};
    if (shown_ == shown) return;
    shown_ = shown;
    PetalFlowerContent content = contentFor(*definition_, selection_, sticky, expandedSplitLeafIndex_);
    content.onCloseSticky = [weak = QPointer<PetalRuntimeController>(this)] {
        if (weak) weak->cancel(false);
    };
    panel_->setRootView(std::move(content));
}

PetalFlowerContent PetalRuntimeController::contentFor(const PetalDefinition& definition,
                                                     const PetalSelectionSnapshot& selection, bool sticky,
                                                     std::optional<int> expandedSplitLeafIndex)
{
    PetalCenterCopy copy = PetalCenterCopy::of(definition, selection, sticky, expandedSplitLeafIndex);
    PetalFlowerContent content;
    content.definition = definition;
    content.selection = selection;
    content.centerLabel = std::move(copy.title);
    content.subtitle = std::move(copy.subtitle);
    content.style = PetalStyleManager::shared().resolved(definition.appearance);
    content.interactive = false;
    content.showBackdrop = false;
    content.isSticky = sticky;
    content.expandedSplitLeafIndex = expandedSplitLeafIndex;
    return content;
}

Uuid PetalRuntimeController::resolvedForFrontmost(const Uuid& petalID) const
{
    std::optional<std::string> frontmost;
    if (const std::optional<RunningApplication> app = services_.workspace->frontmostApplication())
        if (!app->applicationId.empty()) frontmost = app->applicationId;
    // Without an application in front no binding applies: the store's
    // other Petals need not be read.
    return frontmost ? services_.store->resolveWorkspaceID(petalID, frontmost) : petalID;
}

void PetalRuntimeController::prepare(const std::vector<Uuid>& petalIDs)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // An action shows what the application in front resolves its Petal to
    // (with no binding for it, the "Global" Petal): both are drawn.
    std::vector<Uuid> shown;
    for (const Uuid& id : petalIDs)
        for (const Uuid& candidate : {id, resolvedForFrontmost(id)})
            if (std::find(shown.begin(), shown.end(), candidate) == shown.end()) shown.push_back(candidate);
    for (const Uuid& id : shown) {
        PetalDefinition definition;
        try {
            definition = services_.store->load(id);
        } catch (const std::exception&) {
            continue;
        }
        const int side = static_cast<int>(std::ceil(PetalPanelPlacement::side(definition)));
        const bool sticky = definition.interaction.defaultMode == PetalPresentationMode::sticky;
        PetalRuntimeView::prewarm(contentFor(definition, restingSelection(), sticky, std::nullopt), QSize(side, side),
                                  ratio, false);
    }
}

void PetalRuntimeController::teardown(PetalInvocationState reason)
{
    setState(reason);
    collapseDirectionalSplit();
    removeMonitors();
    if (panel_) {
        // Kept hidden for the next presentation; the panel's own view may be
        // what called, so nothing of it goes now.
        panel_->hide();
        if (spare_) spare_->deleteLater();
        spare_ = panel_;
        panel_ = nullptr;
    }
    definition_.reset();
    request_.reset();
    setState(PetalInvocationState::idle);
    setSelection(restingSelection());
}

void PetalRuntimeController::setState(PetalInvocationState state)
{
    if (state == state_) return;
    state_ = state;
    emit stateChanged();
}

void PetalRuntimeController::setSelection(const PetalSelectionSnapshot& selection)
{
    if (selection == selection_) return;
    selection_ = selection;
    emit selectionChanged();
}

// --- Input ---

void PetalRuntimeController::installMonitors()
{
    removeMonitors();
    if (!isPresenting(state_)) return;
    if (services_.input->isMonitoring()) {
        // Global input also sees what happens on the overlay itself.
        services_.input->addListener(this, GlobalInputSource::keys | GlobalInputSource::buttons
                                               | GlobalInputSource::buttonReleases | GlobalInputSource::scrolling
                                               | GlobalInputSource::pointerMotion);
    } else if (panel_ && panel_->hostingView()) {
        // No global input (no X11 session): what reaches the overlay's own
        // window still chooses and closes, so the overlay is never stuck.
        panel_->hostingView()->installEventFilter(this);
        watchingOwnWindow_ = true;
    }
    // The pointer may have moved since the Petal opened, unheard: the leaf
    // under it counts from now, not from its next move.
    updateSelectionFromCursor();
    // Only where the line is asked for (tests of the whole program); on a
    // busy machine the watch may start after the grace has ended.
    if (!petalLog().isDebugEnabled() || !monitorsInstalled() || !definition_) return;
    const double graceLeft = presentedAt_ + clickGraceSeconds - services_.scheduler->now();
    takingPresses_ = services_.scheduler->schedule(graceLeft, this, [name = definition_->name] {
        qCDebug(petalLog).noquote() << "takes input:" << QString::fromStdString(name);
    });
}

void PetalRuntimeController::removeMonitors()
{
    takingPresses_.cancel();
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
    if (watchingOwnWindow_ && panel_ && panel_->hostingView()) panel_->hostingView()->removeEventFilter(this);
    watchingOwnWindow_ = false;
    isDraggingPanel_ = false;
}

bool PetalRuntimeController::eventFilter(QObject* watched, QEvent* event)
{
    if (!watchingOwnWindow_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonPress)
                buttonPressed({leftButton, 0, true});
            else
                buttonReleased({leftButton, 0, true});
        }
        break;
    case QEvent::MouseMove: pointerMoved(); break;
    case QEvent::Wheel: {
        const double notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120.0;
        scrolled({notches, 0, true});
        break;
    }
    default: break;
    }
    return false;  // the flower view still sees everything
}

void PetalRuntimeController::later(std::function<void()> work)
{
    services_.scheduler->schedule(0, this, std::move(work));
}

void PetalRuntimeController::keyPressed(const GlobalInputSource::KeyPress& key)
{
    if (key.keyCode != escapeKeyCode) return;
    later([this] {
        if (isPresenting(state_)) cancel(false);
    });
}

void PetalRuntimeController::buttonPressed(const GlobalInputSource::ButtonPress& press)
{
    if (press.buttonNumber == leftButton) later([this] { handleLeftClick(true); });
}

void PetalRuntimeController::buttonReleased(const GlobalInputSource::ButtonPress& release)
{
    if (release.buttonNumber == leftButton) later([this] { handleLeftClick(false); });
}

void PetalRuntimeController::scrolled(const GlobalInputSource::Scroll& scroll)
{
    const double deltaY = scroll.deltaY * pointsPerWheelNotch;
    later([this, deltaY] { handleScroll(deltaY); });
}

void PetalRuntimeController::pointerMoved()
{
    // Motion comes faster than frames; one look at where the pointer is
    // serves every move since the last.
    if (motionPending_) return;
    motionPending_ = true;
    later([this] {
        motionPending_ = false;
        handlePointerMotion();
    });
}

QPointF PetalRuntimeController::pointerOffset() const
{
    const QPointF mouse = services_.screens->pointerPosition();
    return {mouse.x() - centerPoint_.x(), centerPoint_.y() - mouse.y()};
}

void PetalRuntimeController::handlePointerMotion()
{
    if (!isPresenting(state_)) return;
    const bool sticky = state_ == PetalInvocationState::presentingSticky;
    const QPointF mouse = services_.screens->pointerPosition();
    if (sticky && stickyPressOrigin_ && distance(mouse, *stickyPressOrigin_) > dragThreshold) {
        stickyMovedDuringPress_ = true;
        isDraggingPanel_ = true;
    }
    if (sticky && isDraggingPanel_ && panel_) {
        const QSizeF size(panel_->size());
        const QPointF origin = PetalPanelPlacement::keptInside(
            mouse - dragGrabOffset_, size, PetalPanelPlacement::screenAt(mouse, services_.screens->screens()));
        const QPoint pixel(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y())));
        panel_->moveTo(pixel);
        centerPoint_ = QPointF(pixel) + QPointF(size.width() / 2, size.height() / 2);
        return;  // the selection stays while the panel moves
    }
    updateSelectionFromCursor();
}

void PetalRuntimeController::updateSelectionFromCursor()
{
    if (!isPresenting(state_)) return;
    const QPointF offset = pointerOffset();

    if (expandedSplitLeafIndex_ && definition_) {
        const int h = *expandedSplitLeafIndex_;
        const std::vector<PetalLeaf> leaves = definition_->orderedLeaves();
        if (h >= 0 && h < static_cast<int>(leaves.size())) {
            const auto items = directionalItems(h, entryCount(leaves[static_cast<std::size_t>(h)]));
            if (const std::optional<int> bubble = PetalDirectionalSplitLayout::hitTest(offset.x(), offset.y(), items)) {
                setSelection({h, *bubble, false, *bubble});
                refreshPanelContent();
                return;
            }
            const PetalSelectionSnapshot s = engine_.updateCursor(offset.x(), offset.y());
            if (s.leafIndex == h && !s.inDeadZone) {
                setSelection(s);  // the split stays open, no bubble chosen
                refreshPanelContent();
                return;
            }
            collapseDirectionalSplit();
            setSelection(s);
            scheduleDirectionalExpansionIfNeeded(s.leafIndex);
            refreshPanelContent();
            return;
        }
    }

    const std::optional<int> previousLeaf = selection_.leafIndex;
    setSelection(engine_.updateCursor(offset.x(), offset.y()));
    if (selection_.leafIndex != previousLeaf || selection_.inDeadZone) cancelPendingDirectionalExpansion();
    scheduleDirectionalExpansionIfNeeded(selection_.leafIndex);
    refreshPanelContent();
}

void PetalRuntimeController::handleScroll(double deltaY)
{
    if (!isPresenting(state_) || !definition_ || !selection_.leafIndex || selection_.inDeadZone) return;
    const std::optional<PetalLeaf> leaf = PetalEntryChoice::selectedLeaf(*definition_, selection_);
    if (!leaf) return;
    const int n = entryCount(*leaf);
    if (n <= 1 || PetalEntryChoice::isSplitLeaf(*leaf)) return;
    setSelection(engine_.applyScroll(deltaY, n, services_.scheduler->now()));
    refreshPanelContent();
}

void PetalRuntimeController::handleLeftClick(bool down)
{
    if (!isPresenting(state_)) return;
    const bool sticky = state_ == PetalInvocationState::presentingSticky;
    if (!down) {
        if (!sticky) return;
        const bool close = stickyPressInCenter_ && !stickyMovedDuringPress_;
        stickyPressOrigin_.reset();
        stickyMovedDuringPress_ = false;
        stickyPressInCenter_ = false;
        isDraggingPanel_ = false;
        if (close) cancel(false);
        return;
    }

    // A nanosecond of slack: a press at the grace's end counts, whatever the
    // rounding of the clock's seconds.
    if (services_.scheduler->now() - presentedAt_ < clickGraceSeconds - 1e-9) return;
    const QPointF mouse = services_.screens->pointerPosition();
    const double d = distance(mouse, centerPoint_);
    const double r = definition_ ? definition_->layout.deadZoneDiameter / 2 : 32;

    if (sticky) {
        updateSelectionFromCursor();
        stickyPressOrigin_ = mouse;
        stickyMovedDuringPress_ = false;
        stickyPressInCenter_ = d < r;
        if (panel_) dragGrabOffset_ = mouse - QPointF(panel_->pos());
        if (stickyPressInCenter_) return;  // its release decides
        if (hasSelectedAction()) {
            cancel(true);  // runs the entry; the Petal stays
            stickyPressOrigin_.reset();
        }
        return;
    }
    if (d < r) {
        cancel(false);
        return;
    }
    if (state_ == PetalInvocationState::presentingMomentary) {
        updateSelectionFromCursor();
        cancel(hasSelectedAction());
        return;
    }
    // Latched: a press beside the bubbles of an open split waits for one.
    if (expandedSplitLeafIndex_ && expandedSplitLeafIndex_ == selection_.leafIndex
        && !selection_.directionalEntryIndex)
        return;
    cancel(hasSelectedAction());
}

void PetalRuntimeController::handleTriggerEnded()
{
    if (state_ != PetalInvocationState::presentingMomentary && state_ != PetalInvocationState::presentingLatched)
        return;
    updateSelectionFromCursor();  // the leaf under the pointer at the release counts
    if (hasSelectedAction())
        cancel(true);
    else if (state_ == PetalInvocationState::presentingMomentary)
        cancel(false);
}

// --- Directional split ---

std::vector<PetalDirectionalSplitItem> PetalRuntimeController::directionalItems(int leafIndex, int count) const
{
    if (!definition_) return {};
    for (const PetalLeafPlacement& placement : PetalRingLayout::placements(*definition_))
        if (placement.leafIndex == leafIndex)
            return PetalDirectionalSplitLayout::items(count, placement.midDegrees(), definition_->layout.diameter);
    return {};
}

void PetalRuntimeController::scheduleDirectionalExpansionIfNeeded(std::optional<int> leafIndex)
{
    if (!leafIndex || expandedSplitLeafIndex_ || !definition_) return;
    const std::optional<PetalLeaf> leaf = PetalEntryChoice::selectedLeaf(*definition_, {leafIndex, 0, false, {}});
    if (!leaf) return;
    if (!PetalEntryChoice::isSplitLeaf(*leaf)) {
        cancelPendingDirectionalExpansion();
        return;
    }
    if (pendingSplitLeafIndex_ == leafIndex) return;  // the dwell runs on
    cancelPendingDirectionalExpansion();
    pendingSplitLeafIndex_ = leafIndex;
    const int leafToOpen = *leafIndex;
    splitExpansion_ = services_.scheduler->schedule(
        PetalDirectionalSplitLayout::hoverDwellSeconds, this, [this, leafToOpen] {
            if (!isPresenting(state_) || pendingSplitLeafIndex_ != leafToOpen) return;
            const QPointF offset = pointerOffset();
            const PetalSelectionSnapshot s = engine_.updateCursor(offset.x(), offset.y());
            if (s.leafIndex != leafToOpen || s.inDeadZone) {
                cancelPendingDirectionalExpansion();
                return;
            }
            pendingSplitLeafIndex_.reset();
            splitExpansion_ = {};
            expandedSplitLeafIndex_ = leafToOpen;
            setSelection(s);
            refreshPanelContent();
        });
}

void PetalRuntimeController::collapseDirectionalSplit()
{
    expandedSplitLeafIndex_.reset();
    cancelPendingDirectionalExpansion();
}

void PetalRuntimeController::cancelPendingDirectionalExpansion()
{
    splitExpansion_.cancel();
    splitExpansion_ = {};
    pendingSplitLeafIndex_.reset();
}

// --- Choosing and running ---

bool PetalRuntimeController::hasSelectedAction() const
{
    return definition_ && PetalEntryChoice::chosenEntry(*definition_, selection_).has_value();
}

std::optional<PetalEntry> PetalRuntimeController::selectedEntryForExecution() const
{
    if (request_ && !request_->executeActions) return std::nullopt;
    if (!definition_) return std::nullopt;
    return PetalEntryChoice::chosenEntry(*definition_, selection_);
}

void PetalRuntimeController::cancel(bool execute)
{
    if (!isPresenting(state_)) return;
    const std::optional<PetalEntry> entry = execute ? selectedEntryForExecution() : std::nullopt;
    const PetalTargetRunner runner(*services_.graphs, *services_.clipboard, tools());

    if (state_ == PetalInvocationState::presentingSticky && execute) {
        if (entry) runner.run(*entry);
        setSelection(restingSelection());
        refreshPanelContent();
        return;
    }
    teardown(execute ? PetalInvocationState::executing : PetalInvocationState::cancelling);
    if (!entry) return;
    if (PetalTargetRunner::runsAfterTeardown(entry->target)) {
        // Once the overlay has gone, the keys reach the application below.
        services_.scheduler->schedule(keyDelaySeconds, this, [runner, chosen = *entry] { runner.run(chosen); });
        return;
    }
    runner.run(*entry);
}

}  // namespace vantrel
