#include "Petal/Models/PetalFlowerStyle.h"

#include "Core/TestJson.h"
#include "Petal/Models/PetalAppearance.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <unordered_set>
#include <utility>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

namespace {

// The members of a complete style object, in field order.
const std::vector<std::pair<std::string, std::string>> members{
    {"name", R"("Mine")"},
    {"petalFill", R"({"red":0.1,"green":0.2,"blue":0.3,"opacity":0.4})"},
    {"petalStroke", R"({"red":1.0,"green":1.0,"blue":1.0,"opacity":0.5})"},
    {"selectedFill", R"({"red":0.0,"green":0.5,"blue":1.0,"opacity":0.6})"},
    {"selectedStroke", R"({"red":1.0,"green":1.0,"blue":1.0,"opacity":0.7})"},
    {"centerFill", R"({"red":0.0,"green":0.0,"blue":0.0,"opacity":0.8})"},
    {"labelColor", R"({"red":1.0,"green":1.0,"blue":1.0,"opacity":0.9})"},
    {"mutedLabelColor", R"({"red":1.0,"green":1.0,"blue":1.0,"opacity":0.65})"},
    {"petalRoundness", "0.5"},
    {"petalGapDegrees", "-3.0"},
    {"glowOpacity", "0.2"},
    {"usesMaterial", "true"},
    {"shapeFamily", R"("lotus")"},
    {"leafBend", "0.25"},
};

// The style object without the named members, with replaced values where given.
std::string styleJson(const std::set<std::string>& left = {}, const std::map<std::string, std::string>& replaced = {})
{
    std::string out = "{";
    for (const auto& [key, value] : members) {
        if (left.contains(key)) continue;
        if (out.size() > 1) out += ",";
        const auto replacement = replaced.find(key);
        out += "\"" + key + "\":" + (replacement != replaced.end() ? replacement->second : value);
    }
    return out + "}";
}

const std::string fullStyle = styleJson();

}  // namespace

TEST(PetalFlowerStyle, WritesEveryKeyInFieldOrderAndReadsItBack)
{
    const auto style = decode<PetalFlowerStyle>(fullStyle);
    EXPECT_EQ(encode(style), fullStyle);
    EXPECT_EQ(style.shapeFamily, PetalShapeFamily::lotus);
    EXPECT_EQ(style.id(), "Mine");
    for (const PetalFlowerStyle& builtin : PetalFlowerStyle::builtins())
        EXPECT_EQ(decode<PetalFlowerStyle>(encode(builtin)), builtin) << builtin.name;
}

TEST(PetalFlowerStyle, LastThreeKeysHaveReadDefaults)
{
    auto style = decode<PetalFlowerStyle>(styleJson({"usesMaterial", "shapeFamily", "leafBend"}));
    EXPECT_FALSE(style.usesMaterial);
    EXPECT_EQ(style.shapeFamily, PetalShapeFamily::wedge);
    EXPECT_EQ(style.leafBend, 0.0);

    style = decode<PetalFlowerStyle>(
        styleJson({}, {{"usesMaterial", "null"}, {"shapeFamily", R"("sunflower")"}, {"leafBend", "null"}}));
    EXPECT_FALSE(style.usesMaterial);
    EXPECT_EQ(style.shapeFamily, PetalShapeFamily::wedge);
}

TEST(PetalFlowerStyle, EveryOtherKeyIsRequiredAndTyped)
{
    for (const char* key : {"name", "petalFill", "petalStroke", "selectedFill", "selectedStroke", "centerFill",
                            "labelColor", "mutedLabelColor", "petalRoundness", "petalGapDegrees", "glowOpacity"})
        EXPECT_THAT(decodeFailure<PetalFlowerStyle>(styleJson({key})), testing::HasSubstr(key)) << key;
    for (const char* key : {"name", "petalFill", "glowOpacity"})
        EXPECT_THAT(decodeFailure<PetalFlowerStyle>(styleJson({}, {{key, "null"}})), testing::HasSubstr(key)) << key;
    EXPECT_THAT(decodeFailure<PetalFlowerStyle>(styleJson({}, {{"usesMaterial", R"("yes")"}})),
                testing::HasSubstr("usesMaterial"));
}

TEST(PetalFlowerStyle, BuiltInsInOrder)
{
    std::vector<std::string> names;
    for (const auto& style : PetalFlowerStyle::builtins()) names.push_back(style.name);
    EXPECT_THAT(names, testing::ElementsAre("Spotlight Glass", "Apple Dark", "Glass", "Rose", "Daisy", "Lotus", "Orchid"));
    EXPECT_EQ(&PetalFlowerStyle::colorSchemes(), &PetalFlowerStyle::builtins());

    const PetalFlowerStyle& rose = PetalFlowerStyle::rose();
    EXPECT_EQ(rose.petalFill, PetalColorRGB(0.42, 0.12, 0.22, 0.82));
    EXPECT_EQ(rose.mutedLabelColor, PetalColorRGB(1, 1, 1, 0.7));
    EXPECT_EQ(rose.petalGapDegrees, -6);
    EXPECT_EQ(rose.shapeFamily, PetalShapeFamily::heart);
    EXPECT_EQ(PetalFlowerStyle::daisy().shapeFamily, PetalShapeFamily::oval);
    EXPECT_EQ(PetalFlowerStyle::lotus().shapeFamily, PetalShapeFamily::lotus);
    EXPECT_EQ(PetalFlowerStyle::appleDark().selectedStroke, PetalColorRGB(0.7, 0.85, 1, 0.85));
    EXPECT_EQ(PetalFlowerStyle::orchid().mutedLabelColor, PetalColorRGB(1, 1, 1, 0.68));
    for (const auto& style : PetalFlowerStyle::builtins()) {
        EXPECT_TRUE(style.usesMaterial) << style.name;
        EXPECT_EQ(style.leafBend, 0) << style.name;
    }

    std::unordered_set<PetalFlowerStyle> distinct(PetalFlowerStyle::builtins().begin(), PetalFlowerStyle::builtins().end());
    EXPECT_EQ(distinct.size(), 7u);
}

TEST(PetalFlowerStyle, ResolvedKeepsBaseNameAndGlowAndTakesTheAppearancesShape)
{
    PetalAppearance appearance{.styleName = "Rose",
                               .shapeFamily = PetalShapeFamily::wedge,
                               .petalRoundness = 0.3,
                               .petalGapDegrees = 2,
                               .leafBend = -0.2,
                               .usesMaterial = false,
                               .glowOpacity = 0.99};
    const PetalFlowerStyle& rose = PetalFlowerStyle::rose();
    PetalFlowerStyle drawn = PetalFlowerStyle::resolved(appearance, rose);
    PetalFlowerStyle expected = rose;
    expected.shapeFamily = PetalShapeFamily::wedge;
    expected.petalRoundness = 0.3;
    expected.petalGapDegrees = 2;
    expected.leafBend = -0.2;
    expected.usesMaterial = false;
    EXPECT_EQ(drawn, expected);

    appearance.centerFill = PetalColorRGB(0.5, 0.5, 0.5, 1);
    appearance.shapeFamily = PetalShapeFamily::rose;  // an alias stays as stored
    drawn = PetalFlowerStyle::resolved(appearance, rose);
    EXPECT_EQ(drawn.centerFill, PetalColorRGB(0.5, 0.5, 0.5, 1));
    EXPECT_EQ(drawn.petalFill, rose.petalFill);
    EXPECT_EQ(drawn.shapeFamily, PetalShapeFamily::rose);
    EXPECT_EQ(drawn.glowOpacity, rose.glowOpacity);
}
