#include "Petal/Models/PetalColorRGB.h"

#include "Core/TestJson.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

namespace {
// QColor keeps 16 bits a component.
constexpr double qtStep = 1.0 / 65535;
}

TEST(PetalColorRGB, WritesAllFourComponentsAndRequiresThemOnReading)
{
    const PetalColorRGB colour{0.25, 0.5, 1, 0.75};
    EXPECT_EQ(encode(colour), R"({"red":0.25,"green":0.5,"blue":1.0,"opacity":0.75})");
    EXPECT_EQ(decode<PetalColorRGB>(encode(colour)), colour);

    EXPECT_EQ(decodeFailure<PetalColorRGB>(R"({"red":1,"green":1,"blue":1})"), "opacity: required key is missing");
    EXPECT_EQ(decodeFailure<PetalColorRGB>(R"({"red":1,"green":"1","blue":1,"opacity":1})"),
              "green: expected a number, found a string");
}

TEST(PetalColorRGB, ThreeComponentsGiveFullOpacity) { EXPECT_EQ(PetalColorRGB(0.1, 0.2, 0.3).opacity, 1); }

TEST(PetalColorRGB, ComponentsOutsideTheUnitRangeAreKept)
{
    EXPECT_EQ(decode<PetalColorRGB>(R"({"red":3,"green":-1,"blue":0,"opacity":2})"), PetalColorRGB(3, -1, 0, 2));
}

TEST(PetalColorRGB, ConvertsToAndFromQColor)
{
    const PetalColorRGB colour{0.25, 0.75, 1.0, 0.95};
    const QColor qt = colour.color();
    EXPECT_TRUE(qt.isValid());
    EXPECT_NEAR(qt.redF(), 0.25, qtStep);
    EXPECT_NEAR(qt.greenF(), 0.75, qtStep);
    EXPECT_NEAR(qt.blueF(), 1.0, qtStep);
    EXPECT_NEAR(qt.alphaF(), 0.95, qtStep);

    const PetalColorRGB back(qt);
    EXPECT_NEAR(back.red, colour.red, qtStep);
    EXPECT_NEAR(back.green, colour.green, qtStep);
    EXPECT_NEAR(back.blue, colour.blue, qtStep);
    EXPECT_NEAR(back.opacity, colour.opacity, qtStep);
}

TEST(PetalColorRGB, EightBitColoursConvertExactly)
{
    // A colour picked as 8-bit values is value / 255, not a 16-bit float step.
    EXPECT_EQ(PetalColorRGB(QColor(0x33, 0x66, 0x99, 0xCC)), PetalColorRGB(0.2, 0.4, 0.6, 0.8));
    EXPECT_EQ(PetalColorRGB(QColor(Qt::white)), PetalColorRGB(1, 1, 1, 1));
}

TEST(PetalColorRGB, ColoursOfOtherModelsAreTakenInSRGB)
{
    const PetalColorRGB fromHsv(QColor::fromHsvF(0, 1, 1, 0.5));  // pure red
    EXPECT_NEAR(fromHsv.red, 1, qtStep);
    EXPECT_NEAR(fromHsv.green, 0, qtStep);
    EXPECT_NEAR(fromHsv.blue, 0, qtStep);
    EXPECT_NEAR(fromHsv.opacity, 0.5, qtStep);

    const PetalColorRGB fromName(QColor(Qt::blue));
    EXPECT_EQ(fromName, PetalColorRGB(0, 0, 1, 1));

    // A colour Qt cannot convert is taken as it is: opaque black.
    EXPECT_EQ(PetalColorRGB(QColor()), PetalColorRGB(0, 0, 0, 1));
}

TEST(PetalColorRGB, ExtendedComponentsSurviveTheConversion)
{
    const PetalColorRGB bright(QColor::fromRgbF(1.5f, 0.5f, -0.25f, 1.0f));
    EXPECT_NEAR(bright.red, 1.5, 1e-3);  // extended sRGB is stored as half floats
    EXPECT_NEAR(bright.blue, -0.25, 1e-3);
}

TEST(PetalColorRGB, OpacityOutOfRangeStillPaintsAValidColour)
{
    // Qt turns an alpha outside 0...1 into an invalid colour; a stored
    // opacity of 2 paints fully opaque instead.
    EXPECT_TRUE(PetalColorRGB(0, 0, 0, 2).color().isValid());
    EXPECT_EQ(PetalColorRGB(0, 0, 0, 2).color().alphaF(), 1);
    EXPECT_EQ(PetalColorRGB(0, 0, 0, -1).color().alphaF(), 0);
    EXPECT_TRUE(PetalColorRGB(NAN, 0, 0, NAN).color().isValid());
}

TEST(PetalColorRGB, EqualColoursHashAlike)
{
    EXPECT_EQ(std::hash<PetalColorRGB>{}(PetalColorRGB(0.1, 0.2, 0.3)),
              std::hash<PetalColorRGB>{}(PetalColorRGB(0.1, 0.2, 0.3, 1)));
    EXPECT_NE(PetalColorRGB(0.1, 0.2, 0.3), PetalColorRGB(0.1, 0.2, 0.3, 0.5));
}
