#include "Petal/Models/PetalAnnotateConfig.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"
#include "Petal/Models/PetalZoomToCursorConfig.h"

#include "Core/TestJson.h"

#include <gtest/gtest.h>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

TEST(PetalCursorHighlightConfig, DefaultsAreTheDocumentedValues)
{
    const auto& d = PetalCursorHighlightConfig::defaults();
    EXPECT_EQ(d.diameter, 72);
    EXPECT_EQ(d.lineWidth, 3);
    EXPECT_EQ(d.durationSeconds, 1.25);
    EXPECT_EQ(d.pulseCount, 2);
    EXPECT_EQ(d.color, PetalColorRGB(0.25, 0.75, 1.0, 0.95));
    EXPECT_TRUE(d.followCursor);
    EXPECT_FALSE(d.staysUntilToggledOff);
    EXPECT_FALSE(d.animateOnClick);
    EXPECT_EQ(PetalCursorHighlightConfig{}, d);
}

TEST(PetalCursorHighlightConfig, EveryKeyIsOptionalOnItsOwn)
{
    EXPECT_EQ(decode<PetalCursorHighlightConfig>("{}"), PetalCursorHighlightConfig::defaults());

    const auto wide = decode<PetalCursorHighlightConfig>(R"({"diameter":120})");
    EXPECT_EQ(wide, PetalCursorHighlightConfig{.diameter = 120});
    EXPECT_EQ(encode(wide),
              R"({"diameter":120.0,"lineWidth":3.0,"durationSeconds":1.25,"pulseCount":2,)"
              R"("color":{"red":0.25,"green":0.75,"blue":1.0,"opacity":0.95},)"
              R"("followCursor":true,"staysUntilToggledOff":false,"animateOnClick":false})");

    EXPECT_TRUE(decode<PetalCursorHighlightConfig>(R"({"followCursor":null})").followCursor);
    EXPECT_EQ(decode<PetalCursorHighlightConfig>(R"({"pulseCount":0})").pulseCount, 0);
}

TEST(PetalCursorHighlightConfig, PresentValuesOfTheWrongTypeFail)
{
    EXPECT_EQ(decodeFailure<PetalCursorHighlightConfig>(R"({"followCursor":"yes"})"),
              "followCursor: expected a boolean, found a string");
    EXPECT_EQ(decodeFailure<PetalCursorHighlightConfig>(R"({"pulseCount":1.5})"),
              "pulseCount: expected an integer, found a number");
    EXPECT_EQ(decodeFailure<PetalCursorHighlightConfig>(R"({"color":{"red":1}})"),
              "color.green: required key is missing");
}

TEST(PetalZoomToCursorConfig, DefaultsAndExactReading)
{
    const auto& d = PetalZoomToCursorConfig::defaults();
    EXPECT_EQ(d, (PetalZoomToCursorConfig{2, 320, 220, PetalZoomToCursorConfig::LensShape::roundedRectangle, true}));

    const auto read = decode<PetalZoomToCursorConfig>(
        R"({"magnification":3,"width":400,"height":300,"lensShape":"circle","staysUntilToggledOff":false})");
    EXPECT_EQ(read, (PetalZoomToCursorConfig{3, 400, 300, PetalZoomToCursorConfig::LensShape::circle, false}));
    EXPECT_EQ(decode<PetalZoomToCursorConfig>(encode(read)), read);
}

TEST(PetalZoomToCursorConfig, EveryKeyIsRequired)
{
    const char* keys[] = {"magnification", "width", "height", "lensShape", "staysUntilToggledOff"};
    for (const char* missing : keys) {
        std::string json = "{";
        for (const char* key : keys) {
            if (std::string(key) == missing) continue;
            if (json.size() > 1) json += ',';
            json += std::string("\"") + key + "\":";
            json += std::string(key) == "lensShape" ? "\"circle\"" : std::string(key) == "staysUntilToggledOff" ? "true" : "1";
        }
        json += "}";
        EXPECT_EQ(decodeFailure<PetalZoomToCursorConfig>(json), std::string(missing) + ": required key is missing");
    }
}

TEST(PetalZoomToCursorConfig, OddValuesAreKeptAndUnknownShapesFail)
{
    const auto odd = decode<PetalZoomToCursorConfig>(
        R"({"magnification":0.5,"width":-10,"height":0,"lensShape":"roundedRectangle","staysUntilToggledOff":true})");
    EXPECT_EQ(odd.magnification, 0.5);
    EXPECT_EQ(odd.width, -10);
    EXPECT_EQ(decodeFailure<PetalZoomToCursorConfig>(
                  R"({"magnification":1,"width":1,"height":1,"lensShape":"Circle","staysUntilToggledOff":true})"),
              "lensShape: unknown value \"Circle\"");
    EXPECT_EQ(PetalZoomToCursorConfig::parseLensShape("circle"), PetalZoomToCursorConfig::LensShape::circle);
    EXPECT_EQ(PetalZoomToCursorConfig::parseLensShape("circle "), std::nullopt);
}

TEST(PetalAnnotateConfig, DefaultsAndRequiredKeys)
{
    const auto& d = PetalAnnotateConfig::defaults();
    EXPECT_EQ(d, (PetalAnnotateConfig{PetalAnnotateConfig::Tool::pen, {1.0, 0.25, 0.2, 1.0}, 4, true}));
    EXPECT_EQ(encode(d), R"({"defaultTool":"pen","color":{"red":1.0,"green":0.25,"blue":0.2,"opacity":1.0},)"
                         R"("lineWidth":4.0,"persistsWhenEditingEnds":true})");
    EXPECT_EQ(decode<PetalAnnotateConfig>(encode(d)), d);

    EXPECT_EQ(decodeFailure<PetalAnnotateConfig>(
                  R"({"defaultTool":"pen","color":{"red":1,"green":1,"blue":1,"opacity":1},"lineWidth":4})"),
              "persistsWhenEditingEnds: required key is missing");
}

TEST(PetalAnnotateConfig, ToolTextsAreExact)
{
    const std::string rest = R"(,"color":{"red":1,"green":1,"blue":1,"opacity":1},"lineWidth":4,"persistsWhenEditingEnds":false})";
    EXPECT_EQ(decode<PetalAnnotateConfig>(R"({"defaultTool":"rectangle")" + rest).defaultTool,
              PetalAnnotateConfig::Tool::rectangle);
    EXPECT_EQ(decodeFailure<PetalAnnotateConfig>(R"({"defaultTool":"eraser")" + rest),
              "defaultTool: unknown value \"eraser\"");
    EXPECT_EQ(decodeFailure<PetalAnnotateConfig>(R"({"defaultTool":"Pen")" + rest), "defaultTool: unknown value \"Pen\"");
    const auto tools = PetalAnnotateConfig::allTools();
    EXPECT_EQ(tools[0], PetalAnnotateConfig::Tool::pen);
    EXPECT_EQ(tools[2], PetalAnnotateConfig::Tool::text);
}

TEST(PetalScreenToolSettings, EqualValuesHashAlike)
{
    EXPECT_EQ(std::hash<PetalCursorHighlightConfig>{}(PetalCursorHighlightConfig{}),
              std::hash<PetalCursorHighlightConfig>{}(decode<PetalCursorHighlightConfig>("{}")));
    EXPECT_EQ(std::hash<PetalZoomToCursorConfig>{}(PetalZoomToCursorConfig{}),
              std::hash<PetalZoomToCursorConfig>{}(PetalZoomToCursorConfig::defaults()));
    EXPECT_EQ(std::hash<PetalAnnotateConfig>{}(PetalAnnotateConfig{}),
              std::hash<PetalAnnotateConfig>{}(PetalAnnotateConfig::defaults()));
}
