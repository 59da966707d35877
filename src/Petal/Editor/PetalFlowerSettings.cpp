#include "Petal/Editor/PetalFlowerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrel::PetalFlowerSettings {

namespace {

// Where the leaf at `index` sits on a ring of `step` degrees a leaf, turned by `rotation`.
double evenBearing(double index, double step, double rotation)
{
    return normalizedBearing(index * step + rotation);
}

}  // namespace

double normalizedBearing(double degrees)
{
    double bearing = std::fmod(degrees, 360.0);
    if (bearing < 0) bearing += 360.0;
    // A tiny negative remainder plus 360 rounds up to 360 itself.
    return bearing >= 360.0 ? 0.0 : bearing;
}

void setLeafCount(PetalDefinition& petal, std::int64_t count)
{
    const std::int64_t wanted = std::clamp(count, minLeafCount, maxLeafCount);
    petal.layout.leafCount = wanted;
    const auto size = static_cast<std::size_t>(wanted);

    const bool custom = petal.appearance.layoutMode == PetalLayoutMode::custom;
    const double step = 360.0 / static_cast<double>(wanted);
    while (petal.leaves.size() < size) {
        const auto before = static_cast<std::int64_t>(petal.leaves.size());
        PetalLeaf leaf;
        leaf.label = "Leaf " + std::to_string(before + 1);
        leaf.order = before;
        if (custom)
            leaf.bearingDegrees = evenBearing(static_cast<double>(before), step, petal.appearance.rotationDegrees);
        petal.leaves.push_back(std::move(leaf));
    }
    if (petal.leaves.size() > size) {
        std::stable_sort(petal.leaves.begin(), petal.leaves.end(),
                         [](const PetalLeaf& a, const PetalLeaf& b) { return a.order < b.order; });
        petal.leaves.resize(size);
        for (std::size_t i = 0; i < petal.leaves.size(); ++i) petal.leaves[i].order = static_cast<std::int64_t>(i);
    }
}

void applyLayoutMode(PetalDefinition& petal, PetalLayoutMode mode)
{
    const std::vector<PetalLeaf> enabled = petal.orderedLeaves();
    petal.appearance.layoutMode = mode;
    if (mode != PetalLayoutMode::custom) return;

    for (PetalLeaf& leaf : petal.leaves)
        if (!leaf.bearingDegrees) leaf.bearingDegrees = automaticBearing(petal, enabled, leaf);
}

double automaticBearing(const PetalDefinition& petal, const std::vector<PetalLeaf>& ordered, const PetalLeaf& leaf)
{
    const double step = 360.0 / static_cast<double>(ordered.empty() ? 1 : ordered.size());
    const auto found =
        std::find_if(ordered.begin(), ordered.end(), [&leaf](const PetalLeaf& other) { return other.id == leaf.id; });
    // A disabled leaf has no place on the ring; its order stands in.
    const double index =
        found != ordered.end() ? static_cast<double>(found - ordered.begin()) : static_cast<double>(leaf.order);
    return evenBearing(index, step, petal.appearance.rotationDegrees);
}

double rotationToStore(double sliderValue) { return std::fmod(sliderValue, 360.0); }

double petalWidthToStore(double sliderValue) { return std::clamp(sliderValue, petalWidthMin, petalWidthMax); }

void setCenterHole(PetalDefinition& petal, double diameter)
{
    petal.layout.deadZoneDiameter = diameter;
    if (petal.layout.selectionStartRadius > 0.9 * diameter)
        petal.layout.selectionStartRadius = std::max(0.7 * diameter, 20.0);
}

double scrollSensitivity(double scrollDeltaThreshold) { return (60.0 - scrollDeltaThreshold) / 56.0; }

double scrollSliderPosition(double scrollDeltaThreshold)
{
    return std::clamp(scrollSensitivity(scrollDeltaThreshold), 0.0, 1.0);
}

std::string scrollSensitivityLabel(double scrollDeltaThreshold)
{
    return sensitivityLabel(scrollSensitivity(scrollDeltaThreshold));
}

std::string sensitivityLabel(double sensitivity)
{
    if (sensitivity < 0.33) return "Low";
    if (sensitivity < 0.66) return "Medium";
    return "High";
}

void applyScrollSensitivity(PetalDefinition& petal, double sensitivity)
{
    const double x = std::isnan(sensitivity) ? 0.0 : std::clamp(sensitivity, 0.0, 1.0);
    petal.interaction.scrollDeltaThreshold = 60.0 - 56.0 * x;
    petal.interaction.scrollMinIntervalMs = std::lround(250.0 - 230.0 * x);
}

std::string wholeNumberText(double value)
{
    if (!std::isfinite(value)) return "—";
    char text[400];
    // + 0.0 turns a negative zero ("-0.4" dropped to -0) into a plain 0.
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value) + 0.0);
    return text;
}

std::string degreesText(double value) { return wholeNumberText(value) + "°"; }

}  // namespace vantrel::PetalFlowerSettings
