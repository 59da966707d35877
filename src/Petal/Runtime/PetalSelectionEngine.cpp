#include "Petal/Runtime/PetalSelectionEngine.h"

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalRingLayout.h"

#include <cmath>

namespace vantrel {

namespace {

PetalSelectionEngine::Settings settingsOf(const PetalDefinition& definition)
{
    const std::vector<PetalLeaf> leaves = definition.orderedLeaves();
    const PetalAppearance& a = definition.appearance;
    PetalSelectionEngine::Settings s;
    s.leafCount = static_cast<int>(leaves.size());
    s.deadZoneRadius = definition.layout.deadZoneDiameter / 2;
    s.selectionStartRadius = definition.layout.selectionStartRadius;
    s.hysteresisDegrees = 4;
    s.wrapEntries = definition.interaction.wrapEntries;
    s.scrollDeltaThreshold = definition.interaction.scrollDeltaThreshold;
    s.scrollMinIntervalMs = static_cast<int>(definition.interaction.scrollMinIntervalMs);
    s.flowerLayers = a.flowerLayers;
    s.outerRadius = definition.layout.diameter / 2;
    s.gapDegrees = a.petalGapDegrees;
    s.layoutMode = a.layoutMode;
    s.rotationDegrees = a.rotationDegrees;
    s.leafSpanDegrees = a.leafSpanDegrees;
    s.leafBearings.reserve(leaves.size());
    for (const PetalLeaf& leaf : leaves) s.leafBearings.push_back(leaf.bearingDegrees);
    return s;
}

}  // namespace

PetalSelectionEngine::PetalSelectionEngine(const Settings& settings)
    : settings_(settings), scrollMinInterval_(settings.scrollMinIntervalMs / 1000.0)
{
    if (settings_.leafCount < 2) settings_.leafCount = 1;
}

PetalSelectionEngine::PetalSelectionEngine(const PetalDefinition& definition)
    : PetalSelectionEngine(settingsOf(definition))
{
}

std::vector<PetalLeafPlacement> PetalSelectionEngine::currentPlacements() const
{
    // Custom bearings are laid out for every leaf the engine counts; a
    // throw-away Petal would cap them at the nine leaves a new Petal may have.
    return PetalRingLayout::placements(settings_.leafCount, settings_.flowerLayers, settings_.gapDegrees,
                                       settings_.layoutMode == PetalLayoutMode::custom, settings_.rotationDegrees,
                                       settings_.leafSpanDegrees, settings_.leafBearings);
}

int PetalSelectionEngine::entryIndex(int leafIndex) const
{
    const auto it = entryIndexByLeaf_.find(leafIndex);
    return it == entryIndexByLeaf_.end() ? 0 : it->second;
}

PetalSelectionSnapshot PetalSelectionEngine::current(bool inDeadZone) const
{
    return {selectedLeafIndex_, selectedLeafIndex_ ? entryIndex(*selectedLeafIndex_) : 0, inDeadZone, std::nullopt};
}

PetalSelectionSnapshot PetalSelectionEngine::updateCursor(double dx, double dy)
{
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < settings_.deadZoneRadius) {
        selectedLeafIndex_.reset();
        return {std::nullopt, 0, true, std::nullopt};
    }
    if (r < settings_.selectionStartRadius && !selectedLeafIndex_) return {std::nullopt, 0, false, std::nullopt};

    const std::vector<PetalLeafPlacement> placements = currentPlacements();
    const double bearing = PetalRingLayout::pointerBearing(dx, dy);
    const std::vector<PetalLeafPlacement> pool = PetalRingLayout::candidates(placements, r, settings_.outerRadius);
    const bool custom = settings_.layoutMode == PetalLayoutMode::custom;
    const std::optional<int> hit =
        custom ? PetalRingLayout::nearestSectorHit(bearing, pool) : PetalRingLayout::contiguousHit(bearing, pool);

    if (!hit) {
        if (custom) {
            selectedLeafIndex_.reset();
            return {std::nullopt, 0, false, std::nullopt};
        }
        return current(false);
    }

    const std::optional<int> previous = selectedLeafIndex_;
    if (!previous || settings_.leafCount < 2) {
        if (previous != hit) scrollAccumulator_ = 0;
        selectedLeafIndex_ = hit;
    } else if (*previous != *hit) {
        const PetalLeafPlacement* held = nullptr;
        for (const PetalLeafPlacement& p : placements)
            if (p.leafIndex == *previous) {
                held = &p;
                break;
            }
        const bool keep = held
            && std::abs(held->endDegrees - held->startDegrees) / 2 - settings_.hysteresisDegrees
                > PetalRingLayout::angularDistance(bearing, held->midDegrees());
        if (!keep) {
            scrollAccumulator_ = 0;
            selectedLeafIndex_ = hit;
        }
    }
    return current(r < settings_.deadZoneRadius);
}

bool PetalSelectionEngine::collect(double deltaY, double now)
{
    scrollAccumulator_ += deltaY;
    return std::abs(scrollAccumulator_) >= settings_.scrollDeltaThreshold && now - lastScrollAdvance_ >= scrollMinInterval_;
}

PetalSelectionSnapshot PetalSelectionEngine::applyScroll(double deltaY, int entryCount, double now)
{
    if (!selectedLeafIndex_) return {std::nullopt, 0, true, std::nullopt};
    if (entryCount > 0 && collect(deltaY, now)) {
        const int direction = scrollAccumulator_ > 0 ? 1 : -1;
        scrollAccumulator_ = 0;
        lastScrollAdvance_ = now;
        int next = entryIndex(*selectedLeafIndex_) + direction;
        next = settings_.wrapEntries ? ((next % entryCount) + entryCount) % entryCount
                                     : std::clamp(next, 0, entryCount - 1);
        entryIndexByLeaf_[*selectedLeafIndex_] = next;
    }
    return current(false);
}

PetalSelectionSnapshot PetalSelectionEngine::applyCenterScroll(double deltaY, double now)
{
    if (!collect(deltaY, now)) return current(true);
    const bool forward = scrollAccumulator_ > 0;
    scrollAccumulator_ = 0;
    lastScrollAdvance_ = now;
    const int n = settings_.leafCount;
    if (!selectedLeafIndex_)
        selectedLeafIndex_ = forward ? 0 : n - 1;
    else
        selectedLeafIndex_ = ((*selectedLeafIndex_ + (forward ? 1 : -1)) % n + n) % n;
    return current(false);
}

}  // namespace vantrel
