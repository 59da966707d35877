#pragma once

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalLayoutMode.h"

#include <cstdint>
#include <string>

namespace vantrel {

// The rules of the flower page's controls, as changes to a Petal: the leaf
// count, the layout mode and the size and scroll sliders. Each function
// changes only what its control owns.
namespace PetalFlowerSettings {

inline constexpr std::int64_t minLeafCount = 1;
inline constexpr std::int64_t maxLeafCount = 9;

// Sets the leaf count (clamped to 1...9) and makes the leaf list that long:
// new leaves "Leaf N" are appended (with an evenly spread bearing in the
// custom layout), or the leaves last by order are dropped and the kept ones
// renumbered 0, 1, 2...
void setLeafCount(PetalDefinition& petal, std::int64_t count);

// Sets the layout mode; switching to custom gives every leaf without a
// bearing one spread evenly over the circle, turned by the rotation.
void applyLayoutMode(PetalDefinition& petal, PetalLayoutMode mode);

// Where a leaf without a bearing of its own sits on the even ring: its
// place among the Petal's ordered leaves (`ordered`; its own order when it
// is not among them), spread over the circle and turned by the rotation.
double automaticBearing(const PetalDefinition& petal, const std::vector<PetalLeaf>& ordered, const PetalLeaf& leaf);

// A compass bearing in [0, 360).
double normalizedBearing(double degrees);

// What each slider stores for the value it was moved to.
double rotationToStore(double sliderValue);   // the remainder by 360: the right end stores 0
double petalWidthToStore(double sliderValue);  // clamped to 25...120
// The centre hole, lowering the selection start radius when the hole
// would swallow it (never raising it).
void setCenterHole(PetalDefinition& petal, double diameter);

// Scroll sensitivity, 0 (low) to 1 (high), from and to the scroll delta a
// step takes and the least interval between steps.
double scrollSensitivity(double scrollDeltaThreshold);      // unclamped
double scrollSliderPosition(double scrollDeltaThreshold);   // clamped to 0...1
std::string scrollSensitivityLabel(double scrollDeltaThreshold);  // "Low", "Medium", "High"
std::string sensitivityLabel(double sensitivity);  // the same from the unclamped sensitivity
void applyScrollSensitivity(PetalDefinition& petal, double sensitivity);

// Value texts: a number with its fraction dropped ("299" for 299.9, "-30"
// for -30.5), and the same followed by "°". A number that is not finite
// reads "—".
std::string wholeNumberText(double value);
std::string degreesText(double value);

// The slider ranges.
inline constexpr double rotationMin = 0, rotationMax = 360;
inline constexpr double petalWidthMin = 25, petalWidthMax = 120;
inline constexpr double diameterMin = 200, diameterMax = 480;
inline constexpr double centerHoleMin = 16, centerHoleMax = 140;

}  // namespace PetalFlowerSettings

}  // namespace vantrel
