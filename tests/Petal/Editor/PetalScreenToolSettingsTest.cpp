#include "Petal/Editor/PetalScreenToolSettings.h"
#include "Petal/Models/PetalAnnotateConfig.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"

#include <QColor>

#include <gmock/gmock.h>

using namespace vantrel;
using Value = PetalScreenToolSettings::Value;
using Flag = PetalScreenToolSettings::Flag;
using Shape = PetalZoomToCursorConfig::LensShape;

namespace {

PetalCursorHighlightConfig ring(const PetalTarget& t) { return *t.get<PetalCursorHighlightConfig>(); }
PetalZoomToCursorConfig lens(const PetalTarget& t) { return *t.get<PetalZoomToCursorConfig>(); }
PetalAnnotateConfig marks(const PetalTarget& t) { return *t.get<PetalAnnotateConfig>(); }

// The number a setting holds in a target.
double stored(const PetalTarget& t, Value value)
{
    switch (value) {
    case Value::ringDiameter: return ring(t).diameter;
    case Value::ringLineWidth: return ring(t).lineWidth;
    case Value::ringDuration: return ring(t).durationSeconds;
    case Value::ringPulses: return static_cast<double>(ring(t).pulseCount);
    case Value::lensMagnification: return lens(t).magnification;
    case Value::lensWidth: return lens(t).width;
    case Value::lensHeight: return lens(t).height;
    case Value::markLineWidth: return marks(t).lineWidth;
    }
    return 0;
}

PetalTarget targetFor(Value value)
{
    switch (value) {
    case Value::lensMagnification:
    case Value::lensWidth:
    case Value::lensHeight: return PetalZoomToCursorConfig{};
    case Value::markLineWidth: return PetalAnnotateConfig{};
    default: return PetalCursorHighlightConfig{};
    }
}

TEST(PetalScreenToolSettingsTest, EverySettingIsClampedIntoItsRange)
{
    const struct {
        Value value;
        double given;
        double expected;
    } cases[] = {
        {Value::ringDiameter, 10, 24},       {Value::ringDiameter, 300, 240},   {Value::ringDiameter, 96.5, 96.5},
        {Value::ringLineWidth, 0.5, 1},      {Value::ringLineWidth, 20, 12},    {Value::ringLineWidth, 3.3, 3.3},
        {Value::ringDuration, 0.1, 0.25},    {Value::ringDuration, 7, 5},       {Value::ringDuration, 1.234, 1.234},
        {Value::ringPulses, 0, 1},           {Value::ringPulses, 9, 6},         {Value::ringPulses, 4, 4},
        {Value::lensMagnification, 0.5, 1},  {Value::lensMagnification, 8, 6},  {Value::lensMagnification, 2.5, 2.5},
        {Value::lensWidth, 100, 160},        {Value::lensWidth, 1000, 900},     {Value::lensWidth, 400, 400},
        {Value::lensHeight, 100, 120},       {Value::lensHeight, 800, 700},     {Value::lensHeight, 300, 300},
        {Value::markLineWidth, 0, 1},        {Value::markLineWidth, 20, 16},    {Value::markLineWidth, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.value) << " <- " << c.given);
        PetalTarget target = targetFor(c.value);
        EXPECT_TRUE(PetalScreenToolSettings::set(target, c.value, c.given));
        EXPECT_DOUBLE_EQ(stored(target, c.value), c.expected);
        // A setting of another tool leaves the target alone.
        PetalTarget other = PetalTarget::Folder{"~"};
        EXPECT_FALSE(PetalScreenToolSettings::set(other, c.value, c.given));
        EXPECT_EQ(other, PetalTarget(PetalTarget::Folder{"~"}));
    }
}

TEST(PetalScreenToolSettingsTest, AChangeKeepsEveryOtherField)
{
    PetalTarget annotate = PetalAnnotateConfig{.defaultTool = PetalAnnotateConfig::Tool::text, .lineWidth = 2};
    PetalScreenToolSettings::set(annotate, Value::markLineWidth, 9);
    PetalScreenToolSettings::set(annotate, Flag::marksPersist, false);
    EXPECT_EQ(marks(annotate), (PetalAnnotateConfig{PetalAnnotateConfig::Tool::text, {1.0, 0.25, 0.2, 1.0}, 9, false}));

    PetalTarget highlight = PetalCursorHighlightConfig{.diameter = 300};
    PetalScreenToolSettings::set(highlight, Flag::ringStaysOn, true);
    PetalScreenToolSettings::set(highlight, Flag::ringAnimatesOnClick, true);
    PetalScreenToolSettings::set(highlight, Flag::ringFollowsCursor, false);
    EXPECT_EQ(ring(highlight).diameter, 300);  // shown as stored until its own control is used
    EXPECT_TRUE(ring(highlight).staysUntilToggledOff);
    EXPECT_TRUE(ring(highlight).animateOnClick);
    EXPECT_FALSE(ring(highlight).followCursor);
}

TEST(PetalScreenToolSettingsTest, ACircularLensKeepsWidthAndHeightEqual)
{
    PetalTarget target = PetalZoomToCursorConfig{.width = 400, .height = 220};
    // A rounded box keeps them apart.
    PetalScreenToolSettings::set(target, Value::lensWidth, 1000);
    EXPECT_EQ(lens(target).width, 900);
    EXPECT_EQ(lens(target).height, 220);
    PetalScreenToolSettings::set(target, Value::lensWidth, 400);

    // Choosing the circle makes the height the width.
    PetalScreenToolSettings::setLensShape(target, Shape::circle);
    EXPECT_EQ(lens(target).lensShape, Shape::circle);
    EXPECT_EQ(lens(target).height, 400);
    PetalScreenToolSettings::set(target, Value::lensHeight, 300);
    EXPECT_EQ(lens(target).width, 300);
    // The copy is not clamped to the other side's range.
    PetalScreenToolSettings::set(target, Value::lensWidth, 850);
    EXPECT_EQ(lens(target).height, 850);
    PetalScreenToolSettings::set(target, Value::lensWidth, 900);
    EXPECT_EQ(lens(target).height, 900);
    PetalScreenToolSettings::set(target, Value::lensHeight, 130);
    EXPECT_EQ(lens(target).width, 130);

    // Back to a rounded box: both stay until one is moved.
    PetalScreenToolSettings::setLensShape(target, Shape::roundedRectangle);
    EXPECT_EQ(lens(target).width, 130);
    EXPECT_EQ(lens(target).height, 130);
    PetalScreenToolSettings::set(target, Value::lensHeight, 500);
    EXPECT_EQ(lens(target).width, 130);
}

TEST(PetalScreenToolSettingsTest, ColoursAreStoredWithTheirOpacity)
{
    PetalTarget highlight = PetalCursorHighlightConfig{};
    const QColor picked = QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f);
    EXPECT_TRUE(PetalScreenToolSettings::setRingColor(highlight, PetalColorRGB(picked)));
    EXPECT_NEAR(ring(highlight).color.opacity, 0.5, 1e-4);
    EXPECT_NEAR(ring(highlight).color.blue, 0.6, 1e-4);
    EXPECT_FALSE(PetalScreenToolSettings::setMarkColor(highlight, PetalColorRGB(picked)));

    const PetalColorRGB mark = PetalScreenToolSettings::markColor(picked);
    EXPECT_NEAR(mark.red, 0.2, 1e-4);
    EXPECT_NEAR(mark.green, 0.4, 1e-4);
    EXPECT_NEAR(mark.opacity, 0.5, 1e-4);
    // A grey or a hue is taken as red, green and blue; an invalid colour
    // gives the default mark colour.
    const PetalColorRGB grey = PetalScreenToolSettings::markColor(QColor::fromHsvF(0, 0, 0.5f, 0.25f));
    EXPECT_NEAR(grey.red, 0.5, 1e-3);
    EXPECT_NEAR(grey.blue, 0.5, 1e-3);
    EXPECT_NEAR(grey.opacity, 0.25, 1e-3);
    EXPECT_EQ(PetalScreenToolSettings::markColor(QColor()), (PetalColorRGB{1.0, 0.25, 0.2, 1.0}));
}

TEST(PetalScreenToolSettingsTest, ReadoutsShowTheirDigits)
{
    EXPECT_EQ(PetalScreenToolSettings::wholeText(239.9), "239");
    EXPECT_EQ(PetalScreenToolSettings::oneDecimalText(3), "3.0");
    EXPECT_EQ(PetalScreenToolSettings::secondsText(5), "5.0s");
    EXPECT_EQ(PetalScreenToolSettings::secondsText(1.26), "1.3s");
    EXPECT_EQ(PetalScreenToolSettings::magnificationText(2.5), "2.5x");
}

}  // namespace
