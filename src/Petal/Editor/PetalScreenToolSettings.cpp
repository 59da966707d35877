#include "Petal/Editor/PetalScreenToolSettings.h"

#include "Petal/Editor/PetalFlowerSettings.h"
#include "Petal/Models/PetalAnnotateConfig.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"

#include <QColor>

#include <cmath>
#include <cstdio>

namespace vantrel::PetalScreenToolSettings {

namespace {

using Shape = PetalZoomToCursorConfig::LensShape;

std::string formatted(const char* format, double value)
{
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::int64_t wholeCount(double value)
{
    // Every value reaching here is already clamped into a small range.
    return static_cast<std::int64_t>(std::llround(value));
}

template <class Config, class Change>
bool change(PetalTarget& target, Change&& edit)
{
    Config* config = target.get<Config>();
    if (!config) return false;
    edit(*config);
    return true;
}

}  // namespace

Range range(Value value)
{
    switch (value) {
    case Value::ringDiameter: return {24, 240};
    case Value::ringLineWidth: return {1, 12};
    case Value::ringDuration: return {0.25, 5};
    case Value::ringPulses: return {1, 6};
    case Value::lensMagnification: return {1, 6};
    case Value::lensWidth: return {160, 900};
    case Value::lensHeight: return {120, 700};
    case Value::markLineWidth: return {1, 16};
    }
    return {0, 0};
}

bool set(PetalTarget& target, Value value, double number)
{
    const double clamped = range(value).clamp(number);
    switch (value) {
    case Value::ringDiameter:
        return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.diameter = clamped; });
    case Value::ringLineWidth:
        return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.lineWidth = clamped; });
    case Value::ringDuration:
        return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.durationSeconds = clamped; });
    case Value::ringPulses:
        return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.pulseCount = wholeCount(clamped); });
    case Value::lensMagnification:
        return change<PetalZoomToCursorConfig>(target, [&](auto& c) { c.magnification = clamped; });
    case Value::lensWidth:
        return change<PetalZoomToCursorConfig>(target, [&](auto& c) {
            c.width = clamped;
            if (c.lensShape == Shape::circle) c.height = clamped;
        });
    case Value::lensHeight:
        return change<PetalZoomToCursorConfig>(target, [&](auto& c) {
            c.height = clamped;
            if (c.lensShape == Shape::circle) c.width = clamped;
        });
    case Value::markLineWidth:
        return change<PetalAnnotateConfig>(target, [&](auto& c) { c.lineWidth = clamped; });
    }
    return false;
}

bool set(PetalTarget& target, Flag flag, bool on)
{
    switch (flag) {
    case Flag::ringFollowsCursor:
        return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.followCursor = on; });
    case Flag::ringAnimatesOnClick:
        return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.animateOnClick = on; });
    case Flag::ringStaysOn:
        return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.staysUntilToggledOff = on; });
    case Flag::lensStaysOn:
        return change<PetalZoomToCursorConfig>(target, [&](auto& c) { c.staysUntilToggledOff = on; });
    case Flag::marksPersist:
        return change<PetalAnnotateConfig>(target, [&](auto& c) { c.persistsWhenEditingEnds = on; });
    }
    return false;
}

bool setLensShape(PetalTarget& target, Shape shape)
{
    return change<PetalZoomToCursorConfig>(target, [&](auto& c) {
        c.lensShape = shape;
        if (shape == Shape::circle) c.height = c.width;
    });
}

bool setRingColor(PetalTarget& target, const PetalColorRGB& color)
{
    return change<PetalCursorHighlightConfig>(target, [&](auto& c) { c.color = color; });
}

bool setMarkColor(PetalTarget& target, const PetalColorRGB& color)
{
    return change<PetalAnnotateConfig>(target, [&](auto& c) { c.color = color; });
}

PetalColorRGB markColor(const QColor& picked)
{
    // Red, green and blue as the colour holds them; a hue or a grey is
    // turned into them first.
    return picked.isValid() ? PetalColorRGB(picked) : PetalAnnotateConfig{}.color;
}

std::string wholeText(double value) { return PetalFlowerSettings::wholeNumberText(value); }
std::string oneDecimalText(double value) { return formatted("%.1f", value); }
std::string secondsText(double value) { return formatted("%.1fs", value); }
std::string magnificationText(double value) { return formatted("%.1fx", value); }

}  // namespace vantrel::PetalScreenToolSettings
