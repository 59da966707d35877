#pragma once

#include "Petal/Models/PetalColorRGB.h"
#include "Petal/Models/PetalTarget.h"
#include "Petal/Models/PetalZoomToCursorConfig.h"

#include <string>

class QColor;

namespace vantrel {

// The settings the screen-tool editors change, with the ranges they keep
// them in. A value outside a range is stored clamped to it; what a file
// holds is shown as it is until its control is used.
namespace PetalScreenToolSettings {

// The numeric settings: the ring's size, line, duration and pulses, the
// lens's magnification and box, the marks' line.
enum class Value {
    ringDiameter,
    ringLineWidth,
    ringDuration,
    ringPulses,
    lensMagnification,
    lensWidth,
    lensHeight,
    markLineWidth,
};
// The switches.
enum class Flag { ringFollowsCursor, ringAnimatesOnClick, ringStaysOn, lensStaysOn, marksPersist };

struct Range {
    double minimum;
    double maximum;
    // The lower bound first, then the upper one.
    double clamp(double value) const { return value < minimum ? minimum : value > maximum ? maximum : value; }
};
Range range(Value value);

// Each setter changes the target only when it holds the tool the setting
// belongs to, and tells whether it did. A circular lens keeps its width
// and height equal: setting either sets both (the copy is not clamped to
// the other side's range), and choosing the circle makes the height the
// width.
bool set(PetalTarget& target, Value value, double number);
bool set(PetalTarget& target, Flag flag, bool on);
bool setLensShape(PetalTarget& target, PetalZoomToCursorConfig::LensShape shape);
bool setRingColor(PetalTarget& target, const PetalColorRGB& color);
bool setMarkColor(PetalTarget& target, const PetalColorRGB& color);

// A colour picked for the marks, taken as its red, green and blue values
// without a conversion of its colour space (a colour given as hue or grey
// is turned into red, green and blue first); an invalid colour gives the
// default mark colour.
PetalColorRGB markColor(const QColor& picked);

// The readouts beside the sliders: whole numbers ("240"), "%.1f" ("3.0"),
// seconds ("1.3s") and magnification ("2.5x").
std::string wholeText(double value);
std::string oneDecimalText(double value);
std::string secondsText(double value);
std::string magnificationText(double value);

}  // namespace PetalScreenToolSettings

}  // namespace vantrel
