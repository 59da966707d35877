#include "Petal/Models/PetalEntry.h"
#include "Petal/Models/PetalTarget.h"

#include "Core/TestJson.h"
#include "Petal/Models/PetalFixtures.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;
using test::uuid;

namespace {
const char* flowId = "11111111-2222-4333-8444-555555555555";
const char* petalId = "AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE";
}  // namespace

TEST(PetalTarget, EveryCaseRoundTripsInItsOwnKeyOrder)
{
    struct Case {
        PetalTarget target;
        std::string json;
    };
    const Case cases[] = {
        {OutputType(OutputType::OpenFinderPath{"~/Music"}),
         R"({"type":"output","output":{"type":"openFinderPath","finderPath":"~/Music"}})"},
        {PetalTarget::Flow{uuid(flowId), "/home/me/.local/share/Vantrel/PetalGraphs/x.json", "Mixdown"},
         R"({"type":"flow","id":"11111111-2222-4333-8444-555555555555",)"
         R"("url":"/home/me/.local/share/Vantrel/PetalGraphs/x.json","name":"Mixdown"})"},
        {PetalTarget::Flow{uuid(flowId), std::nullopt, "Flow"},
         R"({"type":"flow","id":"11111111-2222-4333-8444-555555555555","name":"Flow"})"},
        {PetalTarget::Petal{uuid(petalId)}, R"({"type":"petal","petalID":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"})"},
        {PetalTarget::Clipboard{"hello", true}, R"({"type":"clipboard","text":"hello","paste":true})"},
        {PetalTarget::Folder{"~/Downloads"}, R"({"type":"folder","path":"~/Downloads"})"},
        {PetalTarget::Application{"org.gnome.Nautilus.desktop", "Files"},
         R"({"type":"application","bundleIdentifier":"org.gnome.Nautilus.desktop","appName":"Files"})"},
        {PetalCursorHighlightConfig{.pulseCount = 5},
         R"({"type":"cursorHighlight","cursorHighlight":{"diameter":72.0,"lineWidth":3.0,"durationSeconds":1.25,)"
         R"("pulseCount":5,"color":{"red":0.25,"green":0.75,"blue":1.0,"opacity":0.95},"followCursor":true,)"
         R"("staysUntilToggledOff":false,"animateOnClick":false}})"},
        {PetalZoomToCursorConfig{.magnification = 4},
         R"({"type":"zoomToCursor","zoomToCursor":{"magnification":4.0,"width":320.0,"height":220.0,)"
         R"("lensShape":"roundedRectangle","staysUntilToggledOff":true}})"},
        {PetalAnnotateConfig{.defaultTool = PetalAnnotateConfig::Tool::text},
         R"({"type":"annotate","annotate":{"defaultTool":"text","color":{"red":1.0,"green":0.25,"blue":0.2,)"
         R"("opacity":1.0},"lineWidth":4.0,"persistsWhenEditingEnds":true}})"},
    };
    std::unordered_set<PetalTarget> distinct;
    for (const auto& c : cases) {
        EXPECT_EQ(encode(c.target), c.json);
        EXPECT_EQ(decode<PetalTarget>(c.json), c.target) << c.json;
        EXPECT_EQ(std::hash<PetalTarget>{}(decode<PetalTarget>(c.json)), std::hash<PetalTarget>{}(c.target));
        distinct.insert(c.target);
    }
    EXPECT_EQ(distinct.size(), std::size(cases));
}

TEST(PetalTarget, OptionalKeysTakeTheirValues)
{
    const auto flow = decode<PetalTarget>(R"({"type":"flow","id":"11111111-2222-4333-8444-555555555555"})");
    EXPECT_EQ(flow, (PetalTarget::Flow{uuid(flowId), std::nullopt, "Flow"}));
    EXPECT_EQ(encode(flow), R"({"type":"flow","id":"11111111-2222-4333-8444-555555555555","name":"Flow"})");
    EXPECT_EQ(decode<PetalTarget>(R"({"type":"flow","id":"11111111-2222-4333-8444-555555555555","url":null,"name":null})"),
              flow);

    const auto clip = decode<PetalTarget>(R"({"type":"clipboard","text":"hi"})");
    EXPECT_EQ(clip, (PetalTarget::Clipboard{"hi", false}));
    EXPECT_EQ(encode(clip), R"({"type":"clipboard","text":"hi","paste":false})");

    const auto app = decode<PetalTarget>(R"({"type":"application","bundleIdentifier":"x.desktop"})");
    EXPECT_EQ(app, (PetalTarget::Application{"x.desktop", ""}));
    EXPECT_EQ(encode(app), R"({"type":"application","bundleIdentifier":"x.desktop","appName":""})");
}

TEST(PetalTarget, ScreenToolsWithoutSettingsTakeTheDefaults)
{
    EXPECT_EQ(decode<PetalTarget>(R"({"type":"cursorHighlight"})"), PetalTarget(PetalCursorHighlightConfig::defaults()));
    EXPECT_EQ(decode<PetalTarget>(R"({"type":"cursorHighlight","cursorHighlight":null})"),
              PetalTarget(PetalCursorHighlightConfig::defaults()));
    EXPECT_EQ(decode<PetalTarget>(R"({"type":"annotate","annotate":null})"), PetalTarget(PetalAnnotateConfig::defaults()));

    const auto zoom = decode<PetalTarget>(R"({"type":"zoomToCursor"})");
    const auto* lens = zoom.get<PetalZoomToCursorConfig>();
    ASSERT_NE(lens, nullptr);
    EXPECT_EQ(lens->magnification, 2);
    EXPECT_EQ(lens->width, 320);
    EXPECT_EQ(lens->height, 220);
    EXPECT_EQ(lens->lensShape, PetalZoomToCursorConfig::LensShape::roundedRectangle);
    EXPECT_TRUE(lens->staysUntilToggledOff);
    EXPECT_NE(encode(zoom).find(R"("zoomToCursor":{"magnification":2.0)"), std::string::npos);

    // A present settings object reads by its own rules: the lens requires every key.
    EXPECT_EQ(decodeFailure<PetalTarget>(R"({"type":"zoomToCursor","zoomToCursor":{"magnification":2}})"),
              "zoomToCursor.width: required key is missing");
    EXPECT_EQ(decode<PetalTarget>(R"({"type":"cursorHighlight","cursorHighlight":{"diameter":10}})"),
              PetalTarget(PetalCursorHighlightConfig{.diameter = 10}));
}

TEST(PetalTarget, MissingRequiredKeysAndUnknownTypesFail)
{
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type":"output"})", "output: required key is missing"},
        {R"({"type":"petal"})", "petalID: required key is missing"},
        {R"({"type":"folder"})", "path: required key is missing"},
        {R"({"type":"clipboard","paste":true})", "text: required key is missing"},
        {R"({"type":"application","appName":"X"})", "bundleIdentifier: required key is missing"},
        {R"({"type":"flow","name":"X"})", "id: required key is missing"},
        {R"({"type":"Output","output":{"type":"mouseClick","mouseButton":"left"}})", "type: unknown value \"Output\""},
        {R"({"type":"shell","path":"/"})", "type: unknown value \"shell\""},
        {R"({"path":"/"})", "type: required key is missing"},
        {R"({"type":null,"path":"/"})", "type: expected a string, found null"},
        {R"({"type":"folder","path":7})", "path: expected a string, found an integer"},
        {R"({"type":"clipboard","text":"x","paste":"no"})", "paste: expected a boolean, found a string"},
        {R"({"type":"petal","petalID":"not-a-uuid"})", "petalID: not a UUID (expected 8-4-4-4-12 hexadecimal digits)"},
        {R"({"type":"output","output":{"type":"midi"}})", "output.type: Unsupported output type: midi"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeFailure<PetalTarget>(c.json), c.error) << c.json;
}

TEST(PetalTarget, KeysOfOtherCasesAreIgnoredAndDropped)
{
    const auto target = decode<PetalTarget>(R"({"type":"folder","path":"/tmp","text":"x","paste":true})");
    EXPECT_EQ(target, PetalTarget(PetalTarget::Folder{"/tmp"}));
    EXPECT_EQ(encode(target), R"({"type":"folder","path":"/tmp"})");
}

TEST(PetalTarget, UuidsAreWrittenInUpperCase)
{
    const auto target = decode<PetalTarget>(R"({"type":"petal","petalID":"aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"})");
    EXPECT_EQ(encode(target), R"({"type":"petal","petalID":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"})");
}

TEST(PetalTarget, UrlAbsentDiffersFromUrlPresent)
{
    EXPECT_NE(PetalTarget(PetalTarget::Flow{uuid(flowId), std::nullopt, "Flow"}),
              PetalTarget(PetalTarget::Flow{uuid(flowId), "", "Flow"}));
}

TEST(PetalEntry, RoundTripsWithAndWithoutOptionalTexts)
{
    const PetalEntry full{.id = uuid(flowId),
                          .name = "Notes",
                          .subtitle = "Clipboard",
                          .symbolName = "doc",
                          .target = PetalTarget::Clipboard{"x", false},
                          .enabled = false};
    EXPECT_EQ(encode(full), R"({"id":"11111111-2222-4333-8444-555555555555","name":"Notes","subtitle":"Clipboard",)"
                            R"("symbolName":"doc","target":{"type":"clipboard","text":"x","paste":false},"enabled":false})");
    EXPECT_EQ(decode<PetalEntry>(encode(full)), full);

    const auto bare = decode<PetalEntry>(R"({"id":"11111111-2222-4333-8444-555555555555","name":"N","subtitle":null,)"
                                         R"("target":{"type":"folder","path":"/"},"enabled":true})");
    EXPECT_EQ(bare.subtitle, std::nullopt);
    EXPECT_EQ(bare.symbolName, std::nullopt);
    EXPECT_EQ(encode(bare), R"({"id":"11111111-2222-4333-8444-555555555555","name":"N",)"
                            R"("target":{"type":"folder","path":"/"},"enabled":true})");
}

TEST(PetalEntry, EveryKeyButTheTwoTextsIsRequired)
{
    const std::string target = R"("target":{"type":"folder","path":"/"})";
    const std::string id = R"("id":"11111111-2222-4333-8444-555555555555")";
    EXPECT_EQ(decodeFailure<PetalEntry>("{" + id + R"(,"name":"N",)" + target + "}"), "enabled: required key is missing");
    EXPECT_EQ(decodeFailure<PetalEntry>("{" + id + R"(,"name":"N",)" + target + R"(,"enabled":null})"),
              "enabled: expected a boolean, found null");
    EXPECT_EQ(decodeFailure<PetalEntry>(R"({"name":"N",)" + target + R"(,"enabled":true})"), "id: required key is missing");
    EXPECT_EQ(decodeFailure<PetalEntry>("{" + id + "," + target + R"(,"enabled":true})"), "name: required key is missing");
    EXPECT_EQ(decodeFailure<PetalEntry>("{" + id + R"(,"name":"N","enabled":true})"), "target: required key is missing");
}

TEST(PetalEntry, IdentityTakesPartInEquality)
{
    const PetalEntry a = test::folderEntry("Same");
    PetalEntry b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<PetalEntry>{}(a), std::hash<PetalEntry>{}(b));
    b.id = Uuid::random();
    EXPECT_NE(a, b);
    EXPECT_NE(test::folderEntry("x").id, test::folderEntry("x").id);  // a new random id by default
}
