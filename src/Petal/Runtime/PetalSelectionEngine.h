#pragma once

#include "Petal/Models/PetalLayoutMode.h"
#include "Petal/Runtime/PetalLeafPlacement.h"
#include "Petal/Runtime/PetalSelectionSnapshot.h"

#include <map>
#include <optional>
#include <vector>

namespace vantrel {

struct PetalDefinition;

// The selection state of one shown Petal: which leaf lies under the pointer
// (dead zone, selection-start radius, inner or outer ring, sectors,
// hysteresis) and which entry of it the scroll wheel has reached. A plain
// value; the runtime builds a new one at every presentation and asks it
// with the pointer offset from the flower's centre (x right, y up).
// Times are seconds on the caller's monotonic clock (the Scheduler's).
class PetalSelectionEngine {
public:
    struct Settings {
        int leafCount = 6;
        double deadZoneRadius = 32;
        double selectionStartRadius = 42;
        double hysteresisDegrees = 4;
        bool wrapEntries = true;
        double scrollDeltaThreshold = 18;
        int scrollMinIntervalMs = 80;
        bool flowerLayers = true;
        double outerRadius = 140;
        double gapDegrees = 8;
        PetalLayoutMode layoutMode = PetalLayoutMode::even;
        double rotationDegrees = 0;
        double leafSpanDegrees = 55;
        std::vector<std::optional<double>> leafBearings;  // per leaf; none takes the even bearing
    };

    // The resting engine: six leaves, the defaults above.
    PetalSelectionEngine() : PetalSelectionEngine(Settings{}) {}
    // A leaf count below 2 is kept as 1.
    explicit PetalSelectionEngine(const Settings& settings);
    // From a Petal's layout, interaction settings and appearance, for its
    // ordered leaves (at least one).
    explicit PetalSelectionEngine(const PetalDefinition& definition);

    // The pointer moved to (dx, dy) from the centre. Inside the dead zone
    // the selection clears; a first leaf needs the selection-start radius;
    // once a leaf is selected the bearing decides down to the dead zone.
    PetalSelectionSnapshot updateCursor(double dx, double dy);
    // One scroll event on the selected leaf, which has `entryCount` entries:
    // collects the amount and steps one entry once it reaches the threshold
    // and the minimum interval has passed since the last step.
    PetalSelectionSnapshot applyScroll(double deltaY, int entryCount, double now);
    // Scrolling over the centre: the same rules step through the leaves.
    PetalSelectionSnapshot applyCenterScroll(double deltaY, double now);

    // The entry index reached on a leaf; 0 for a leaf never scrolled.
    int entryIndex(int leafIndex) const;

    // The placements this engine selects among: those the flower view draws
    // for the same Petal.
    std::vector<PetalLeafPlacement> currentPlacements() const;

    int leafCount() const { return settings_.leafCount; }
    double deadZoneRadius() const { return settings_.deadZoneRadius; }
    double selectionStartRadius() const { return settings_.selectionStartRadius; }
    double hysteresisDegrees() const { return settings_.hysteresisDegrees; }
    bool wrapEntries() const { return settings_.wrapEntries; }
    double scrollDeltaThreshold() const { return settings_.scrollDeltaThreshold; }
    double scrollMinInterval() const { return scrollMinInterval_; }  // seconds
    bool flowerLayers() const { return settings_.flowerLayers; }
    double outerRadius() const { return settings_.outerRadius; }
    double gapDegrees() const { return settings_.gapDegrees; }
    PetalLayoutMode layoutMode() const { return settings_.layoutMode; }
    double rotationDegrees() const { return settings_.rotationDegrees; }
    double leafSpanDegrees() const { return settings_.leafSpanDegrees; }
    const std::vector<std::optional<double>>& leafBearings() const { return settings_.leafBearings; }
    std::optional<int> selectedLeafIndex() const { return selectedLeafIndex_; }
    const std::map<int, int>& entryIndexByLeaf() const { return entryIndexByLeaf_; }
    double scrollAccumulator() const { return scrollAccumulator_; }
    double lastScrollAdvance() const { return lastScrollAdvance_; }

private:
    PetalSelectionSnapshot current(bool inDeadZone) const;
    // Collects a scroll amount; true when it makes a step now.
    bool collect(double deltaY, double now);

    Settings settings_;
    double scrollMinInterval_ = 0.08;
    std::optional<int> selectedLeafIndex_;
    std::map<int, int> entryIndexByLeaf_;
    double scrollAccumulator_ = 0;
    double lastScrollAdvance_ = 0;
};

}  // namespace vantrel
