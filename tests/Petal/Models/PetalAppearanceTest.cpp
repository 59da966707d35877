#include "Petal/Models/PetalAppearance.h"

#include "Core/Json/JsonReader.h"
#include "Core/TestJson.h"

#include <gtest/gtest.h>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

namespace {

std::size_t memberCount(const std::string& json)
{
    const auto document = json::parse(json);
    return document.root().MemberCount();
}

PetalShapeFamily familyOf(const std::string& json) { return decode<PetalAppearance>(json).shapeFamily; }

}  // namespace

TEST(PetalAppearance, EmptyObjectReadsAsTheDefaultsAndWritesEveryKeyBack)
{
    const auto appearance = decode<PetalAppearance>("{}");
    EXPECT_EQ(appearance, PetalAppearance::defaults());
    EXPECT_EQ(appearance.shapeFamily, PetalShapeFamily::wedge);

    const std::string written = encode(appearance);
    EXPECT_EQ(memberCount(written), 29u);  // every field that always holds a value
    EXPECT_EQ(written,
              R"({"size":"medium","showLabels":"onSelection","animationIntensity":1.0,"leafSeparators":true,)"
              R"("styleName":"Spotlight Glass","hoverMagnification":1.45,"allowOverlapFan":false,)"
              R"("shapeFamily":"wedge","surfaceStyle":"glass","petalRoundness":0.78,"petalGapDegrees":8.0,)"
              R"("leafBend":0.0,"usesMaterial":true,"showBackingDisc":false,"flowerLayers":true,)"
              R"("tipRoundness":0.55,"strokeWidth":1.2,"glowOpacity":0.35,"glowRadius":10.0,)"
              R"("shadowOpacity":0.28,"shadowRadius":10.0,"shadowY":4.0,"shadowX":0.0,"labelFontSize":12.0,)"
              R"("labelFontWeight":0.6,"symbolSize":14.0,"layoutMode":"even","rotationDegrees":0.0,)"
              R"("leafSpanDegrees":55.0})");
    EXPECT_EQ(decode<PetalAppearance>(written), appearance);
}

TEST(PetalAppearance, NullKeysTakeTheirDefaults)
{
    EXPECT_EQ(decode<PetalAppearance>(R"({"size":null,"glowRadius":null,"petalFill":null,"layoutMode":null})"),
              PetalAppearance::defaults());
}

TEST(PetalAppearance, EveryFieldRoundTrips)
{
    const PetalAppearance full{
        .size = "large",
        .showLabels = "always",
        .animationIntensity = 0.5,
        .leafSeparators = false,
        .styleName = "Neon Night",
        .hoverMagnification = 1.1,
        .allowOverlapFan = true,
        .shapeFamily = PetalShapeFamily::maple,
        .surfaceStyle = PetalSurfaceStyle::vintage,
        .petalRoundness = 3,
        .petalGapDegrees = -4,
        .leafBend = 0.3,
        .usesMaterial = false,
        .petalFill = PetalColorRGB(0.1, 0.2, 0.3),
        .petalStroke = PetalColorRGB(0.2, 0.3, 0.4, 0.5),
        .selectedFill = PetalColorRGB(1, 0, 0),
        .selectedStroke = PetalColorRGB(0, 1, 0),
        .centerFill = PetalColorRGB(0, 0, 1),
        .labelColor = PetalColorRGB(1, 1, 1),
        .mutedLabelColor = PetalColorRGB(0.5, 0.5, 0.5),
        .showBackingDisc = true,
        .flowerLayers = false,
        .tipRoundness = 0,
        .strokeWidth = 2,
        .glowOpacity = -1,
        .glowRadius = 20,
        .shadowOpacity = 0.5,
        .shadowRadius = 3,
        .shadowY = -2,
        .shadowX = 1,
        .shadowColor = PetalColorRGB(0, 0, 0, 0.3),
        .labelFontSize = 14,
        .labelFontWeight = 0.8,
        .symbolSize = 18,
        .accentColor = PetalColorRGB(1, 0.5, 0),
        .tavlinThemeID = "aurora",
        .brandSecondary = PetalColorRGB(0.3, 0.3, 0.9),
        .brandTertiary = PetalColorRGB(0.9, 0.3, 0.3),
        .glowColor = PetalColorRGB(0, 1, 1),
        .layoutMode = PetalLayoutMode::custom,
        .rotationDegrees = 15,
        .leafSpanDegrees = 40,
    };
    const std::string written = encode(full);
    EXPECT_EQ(memberCount(written), 42u);
    EXPECT_EQ(decode<PetalAppearance>(written), full);
    EXPECT_EQ(std::hash<PetalAppearance>{}(decode<PetalAppearance>(written)), std::hash<PetalAppearance>{}(full));
    EXPECT_NE(full, PetalAppearance::defaults());
}

TEST(PetalAppearance, MissingShapeFamilyIsDerivedFromTheWholeStyleName)
{
    struct Case {
        const char* styleName;
        PetalShapeFamily expected;
    };
    const Case cases[] = {
        {"Rose", PetalShapeFamily::heart},
        {"ROSE", PetalShapeFamily::heart},
        {"Rose Garden", PetalShapeFamily::wedge},
        {"Daisy", PetalShapeFamily::oval},
        {"Lotus", PetalShapeFamily::lotus},
        {"Orchid", PetalShapeFamily::wedge},
        {"", PetalShapeFamily::wedge},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(familyOf(std::string(R"({"styleName":")") + c.styleName + "\"}"), c.expected) << c.styleName;
        EXPECT_EQ(familyOf(std::string(R"({"shapeFamily":null,"styleName":")") + c.styleName + "\"}"), c.expected)
            << c.styleName;
    }
}

TEST(PetalAppearance, PresentShapeFamilyWinsAndUnknownTextsReadAsWedge)
{
    EXPECT_EQ(familyOf(R"({"styleName":"Rose","shapeFamily":"tulip"})"), PetalShapeFamily::tulip);
    EXPECT_EQ(familyOf(R"({"styleName":"Rose","shapeFamily":"Heart"})"), PetalShapeFamily::wedge);
    EXPECT_EQ(familyOf(R"({"shapeFamily":"sunflower"})"), PetalShapeFamily::wedge);
    EXPECT_EQ(decodeFailure<PetalAppearance>(R"({"shapeFamily":3})"), "shapeFamily: expected a string, found an integer");

    const auto maple = decode<PetalAppearance>(R"({"shapeFamily":"maple"})");
    EXPECT_EQ(maple.shapeFamily, PetalShapeFamily::maple);
    EXPECT_NE(encode(maple).find(R"("shapeFamily":"maple")"), std::string::npos);
    EXPECT_EQ(PetalShapeFamilies::resolved(maple.shapeFamily), PetalShapeFamily::orchid);
}

TEST(PetalAppearance, SurfaceStyleAndLayoutModeMustNameACase)
{
    EXPECT_EQ(decodeFailure<PetalAppearance>(R"({"surfaceStyle":"chrome"})"), "surfaceStyle: unknown value \"chrome\"");
    EXPECT_EQ(decodeFailure<PetalAppearance>(R"({"layoutMode":"Even"})"), "layoutMode: unknown value \"Even\"");
    EXPECT_EQ(decode<PetalAppearance>(R"({"surfaceStyle":"neon"})").surfaceStyle, PetalSurfaceStyle::neon);
}

TEST(PetalAppearance, WrongTypesAndIncompleteColoursFail)
{
    EXPECT_EQ(decodeFailure<PetalAppearance>(R"({"petalFill":{"red":1,"green":1,"blue":1}})"),
              "petalFill.opacity: required key is missing");
    EXPECT_EQ(decodeFailure<PetalAppearance>(R"({"leafSeparators":1})"),
              "leafSeparators: expected a boolean, found an integer");
    EXPECT_EQ(decodeFailure<PetalAppearance>(R"({"glowRadius":"big"})"), "glowRadius: expected a number, found a string");
    EXPECT_EQ(decodeFailure<PetalAppearance>("[]"), "expected an object, found an array");
}

TEST(PetalAppearance, UnknownKeysAreIgnoredAndOddNumbersKept)
{
    const auto read = decode<PetalAppearance>(R"({"sparkle":true,"petalRoundness":3,"glowOpacity":-1})");
    EXPECT_EQ(read.petalRoundness, 3);
    EXPECT_EQ(read.glowOpacity, -1);
    EXPECT_EQ(encode(read).find("sparkle"), std::string::npos);
}

TEST(PetalAppearance, ThemeIdIsWrittenOnlyWhenPresent)
{
    EXPECT_EQ(encode(PetalAppearance{}).find("tavlinThemeID"), std::string::npos);
    const auto themed = decode<PetalAppearance>(R"({"tavlinThemeID":"Midnight Bloom"})");
    EXPECT_EQ(themed.tavlinThemeID, "Midnight Bloom");
    EXPECT_NE(encode(themed).find(R"("tavlinThemeID":"Midnight Bloom")"), std::string::npos);
}

TEST(PetalShapeFamily, NamesAndPickerCases)
{
    struct Case {
        PetalShapeFamily family;
        const char* raw;
        const char* display;
        PetalShapeFamily resolved;
    };
    const Case cases[] = {
        {PetalShapeFamily::wedge, "wedge", "Fan", PetalShapeFamily::wedge},
        {PetalShapeFamily::pointedLeaf, "pointedLeaf", "Camellia", PetalShapeFamily::pointedLeaf},
        {PetalShapeFamily::oval, "oval", "Daisy", PetalShapeFamily::oval},
        {PetalShapeFamily::heart, "heart", "Rose", PetalShapeFamily::heart},
        {PetalShapeFamily::tulip, "tulip", "Tulip", PetalShapeFamily::tulip},
        {PetalShapeFamily::lotus, "lotus", "Lotus", PetalShapeFamily::lotus},
        {PetalShapeFamily::orchid, "orchid", "Orchid", PetalShapeFamily::orchid},
        {PetalShapeFamily::maple, "maple", "Orchid", PetalShapeFamily::orchid},
        {PetalShapeFamily::blade, "blade", "Iris", PetalShapeFamily::blade},
        {PetalShapeFamily::rose, "rose", "Heart", PetalShapeFamily::heart},
        {PetalShapeFamily::daisy, "daisy", "Oval", PetalShapeFamily::oval},
    };
    ASSERT_EQ(PetalShapeFamilies::allCases().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(PetalShapeFamilies::allCases()[i], c.family);
        EXPECT_EQ(PetalShapeFamilies::rawValue(c.family), c.raw);
        EXPECT_EQ(PetalShapeFamilies::displayName(c.family), c.display);
        EXPECT_EQ(PetalShapeFamilies::resolved(c.family), c.resolved);
        EXPECT_EQ(PetalShapeFamilies::fromRawValue(c.raw), c.family);
    }
    const std::array<PetalShapeFamily, 8> picker{PetalShapeFamily::wedge, PetalShapeFamily::pointedLeaf,
                                                 PetalShapeFamily::oval,  PetalShapeFamily::heart,
                                                 PetalShapeFamily::tulip, PetalShapeFamily::lotus,
                                                 PetalShapeFamily::orchid, PetalShapeFamily::blade};
    EXPECT_EQ(PetalShapeFamilies::pickerCases(), picker);
}

TEST(PetalSurfaceStyle, NamesAndHelpTexts)
{
    ASSERT_EQ(PetalSurfaceStyles::allCases().size(), 8u);
    EXPECT_EQ(PetalSurfaceStyles::allCases().front(), PetalSurfaceStyle::glass);
    EXPECT_EQ(PetalSurfaceStyles::allCases().back(), PetalSurfaceStyle::vintage);
    EXPECT_EQ(PetalSurfaceStyles::displayName(PetalSurfaceStyle::neumorphic), "Neumorphic");
    EXPECT_EQ(PetalSurfaceStyles::helpText(PetalSurfaceStyle::neumorphic), "Soft embossed light/dark shadows");
    EXPECT_EQ(PetalSurfaceStyles::helpText(PetalSurfaceStyle::vintage), "Warm aged gradient + rim");
    EXPECT_EQ(PetalSurfaceStyles::fromRawValue("Glass"), std::nullopt);
    EXPECT_EQ(PetalLayoutModes::displayName(PetalLayoutMode::custom), "Custom");
    EXPECT_EQ(PetalLayoutModes::fromRawValue("custom"), PetalLayoutMode::custom);
    EXPECT_EQ(PetalLayoutModes::fromRawValue("custom "), std::nullopt);
}
