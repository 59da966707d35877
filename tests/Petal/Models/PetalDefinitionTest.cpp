#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalValidator.h"

#include "Core/TestJson.h"
#include "Petal/Models/PetalFixtures.h"
#include "Support/FixedStartingApplications.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;
using test::leaf;
using test::uuid;

namespace {

const char* petalId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";
const Uuid petalA = uuid("AAAAAAAA-0000-4000-8000-000000000001");
const Uuid petalB = uuid("BBBBBBBB-0000-4000-8000-000000000002");

// A minimal Petal file with the given members replaced or added (raw JSON
// fragments, keyed by member name; an empty fragment leaves the key out).
std::string petalJson(std::map<std::string, std::string> overrides = {})
{
    std::map<std::string, std::string> members{
        {"id", std::string("\"") + petalId + "\""},
        {"schemaVersion", "1"},
        {"name", R"("Studio")"},
        {"layout", R"({"leafCount":1,"diameter":280,"deadZoneDiameter":64,"selectionStartRadius":42})"},
        {"leaves", R"([{"label":"Only"}])"},
        {"appearance", "{}"},
        {"interaction", "{}"},
    };
    for (auto& [key, value] : overrides) members[key] = value;
    std::string json = "{";
    for (const auto& [key, value] : members) {
        if (value.empty()) continue;
        if (json.size() > 1) json += ',';
        json += "\"" + key + "\":" + value;
    }
    return json + "}";
}

std::vector<std::string> labels(const std::vector<PetalLeaf>& leaves)
{
    std::vector<std::string> out;
    for (const auto& l : leaves) out.push_back(l.label);
    return out;
}

std::vector<std::string> symbols(const std::vector<PetalLeaf>& leaves)
{
    std::vector<std::string> out;
    for (const auto& l : leaves) out.push_back(l.symbolName.value_or("-"));
    return out;
}

PetalDefinition withBindings(std::vector<PetalAppBinding> bindings)
{
    PetalDefinition petal = PetalDefinition::empty("Global");
    petal.appBindings = std::move(bindings);
    return petal;
}

PetalAppBinding binding(std::string bundle, Uuid target)
{
    return PetalAppBinding{Uuid::random(), std::move(bundle), "App", target};
}

}  // namespace

TEST(PetalDefinition, ReadsAMinimalFileAndWritesAllEightKeys)
{
    const auto petal = decode<PetalDefinition>(petalJson());
    EXPECT_EQ(petal.id, uuid(petalId));
    EXPECT_EQ(petal.schemaVersion, 1);
    EXPECT_EQ(petal.name, "Studio");
    EXPECT_EQ(petal.layout, (PetalLayout{1, 280, 64, 42}));
    ASSERT_EQ(petal.leaves.size(), 1u);
    EXPECT_EQ(petal.appearance, PetalAppearance::defaults());
    EXPECT_EQ(petal.interaction, PetalInteractionSettings::defaults());
    EXPECT_TRUE(petal.appBindings.empty());

    const std::string written = encode(petal);
    EXPECT_EQ(written.rfind(std::string(R"({"id":")") + petalId + R"(","schemaVersion":1,"name":"Studio","layout":)", 0), 0u);
    EXPECT_NE(written.find(R"(,"appBindings":[]})"), std::string::npos);
    EXPECT_EQ(decode<PetalDefinition>(written), petal);
}

TEST(PetalDefinition, AppBindingsMayBeAbsentOrNull)
{
    EXPECT_TRUE(decode<PetalDefinition>(petalJson({{"appBindings", "null"}})).appBindings.empty());
    const auto bound = decode<PetalDefinition>(petalJson(
        {{"appBindings", R"([{"id":"00000000-0000-4000-8000-000000000009","bundleIdentifier":"org.kde.kate",)"
                         R"("appName":"Kate","petalID":"aaaaaaaa-0000-4000-8000-000000000001"}])"}}));
    ASSERT_EQ(bound.appBindings.size(), 1u);
    EXPECT_EQ(bound.appBindings[0].petalID, petalA);
    EXPECT_NE(encode(bound).find(R"("petalID":"AAAAAAAA-0000-4000-8000-000000000001")"), std::string::npos);
}

TEST(PetalDefinition, ABrokenFileFailsAsAWholeNamingTheKey)
{
    struct Case {
        std::map<std::string, std::string> overrides;
        const char* error;
    };
    const Case cases[] = {
        {{{"interaction", ""}}, "interaction: required key is missing"},
        {{{"appearance", "null"}}, "appearance: expected an object, found null"},
        {{{"name", ""}}, "name: required key is missing"},
        {{{"id", R"("petal-1")"}}, "id: not a UUID (expected 8-4-4-4-12 hexadecimal digits)"},
        {{{"schemaVersion", "1.5"}}, "schemaVersion: expected an integer, found a number"},
        {{{"leaves", ""}}, "leaves: required key is missing"},
        {{{"leaves", "{}"}}, "leaves: expected an array, found an object"},
        {{{"layout", R"({"leafCount":1,"diameter":280,"deadZoneDiameter":64})"}},
         "layout.selectionStartRadius: required key is missing"},
        {{{"leaves", R"([{"label":"A"},{"entrySelectionStyle":"wheel"}])"}},
         "leaves[1].entrySelectionStyle: unknown value \"wheel\""},
        {{{"leaves", R"([{"module":{"type":"singleAction","entry":{"id":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3",)"
                     R"("name":"x","target":{"type":"folder","path":"/"}}}}])"}},
         "leaves[0].module.entry.enabled: required key is missing"},
        {{{"appearance", R"({"surfaceStyle":"chrome"})"}}, "appearance.surfaceStyle: unknown value \"chrome\""},
        {{{"interaction", R"({"defaultMode":"Adaptive"})"}}, "interaction.defaultMode: unknown value \"Adaptive\""},
        {{{"appBindings", R"([{"id":"00000000-0000-4000-8000-000000000009","appName":"Kate",)"
                          R"("petalID":"AAAAAAAA-0000-4000-8000-000000000001"}])"}},
         "appBindings[0].bundleIdentifier: required key is missing"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeFailure<PetalDefinition>(petalJson(c.overrides)), c.error);

    EXPECT_EQ(decodeFailure<PetalDefinition>("[]"), "expected an object, found an array");
    EXPECT_NE(decodeFailure<PetalDefinition>(R"({"id":)"), "");
    const std::string deep(1'000'000, '[');
    EXPECT_NE(decodeFailure<PetalDefinition>(petalJson({{"leaves", deep + std::string(deep.size(), ']')}})), "");
}

TEST(PetalDefinition, NumbersJsonCannotHoldFailTheWriteNamingTheKey)
{
    PetalDefinition petal = PetalDefinition::empty("P");
    petal.appearance.glowRadius = std::numeric_limits<double>::infinity();
    try {
        encode(petal);
        FAIL() << "written";
    } catch (const json::EncodeError& error) {
        EXPECT_EQ(error.path(), "appearance.glowRadius");
    }
}

TEST(PetalDefinition, EmptyInteractionObjectReadsAsTheDefaults)
{
    EXPECT_EQ(decode<PetalDefinition>(petalJson({{"interaction", "{}"}})).interaction,
              PetalInteractionSettings::defaults());
}

TEST(PetalDefinition, SchemaVersionIsCarriedUnchanged)
{
    const auto future = decode<PetalDefinition>(petalJson({{"schemaVersion", "7"}}));
    EXPECT_EQ(future.schemaVersion, 7);
    EXPECT_NE(encode(future).find(R"("schemaVersion":7)"), std::string::npos);
}

TEST(PetalDefinition, WritingAndReadingBackGivesAnEqualPetal)
{
    PetalDefinition petal = PetalDefinition::workspaceTemplate();
    petal.appBindings.push_back(binding("org.mozilla.firefox", petalA));
    petal.appearance.accentColor = PetalColorRGB(1, 0, 0);
    petal.leaves[4].bearingDegrees = 90;
    const auto back = decode<PetalDefinition>(json::writeDocument(petal, {.pretty = true, .sortKeys = true}));
    EXPECT_EQ(back, petal);
    EXPECT_EQ(std::hash<PetalDefinition>{}(back), std::hash<PetalDefinition>{}(petal));

    PetalDefinition changed = back;
    changed.leaves[2].enabled = false;
    EXPECT_NE(changed, petal);
}

TEST(PetalDefinition, WorkspaceTemplateWithoutDesktopDefaultsNamesNoApplication)
{
    const test::FixedStartingApplications none(StartingApplications{});
    const auto petal = PetalDefinition::workspaceTemplate();
    const auto* apps = petal.leaves[1].module.get<PetalModule::ApplicationCollection>();
    ASSERT_NE(apps, nullptr);
    ASSERT_EQ(apps->entries.size(), 3u);
    EXPECT_EQ(apps->entries[0].name, "File Manager");
    EXPECT_EQ(apps->entries[0].target, PetalTarget(PetalTarget::Application{"", ""}));
    EXPECT_EQ(apps->entries[1].name, "Web Browser");
    EXPECT_EQ(apps->entries[1].target, PetalTarget(PetalTarget::Application{"", ""}));
    EXPECT_TRUE(PetalValidator::validate(petal).empty());
}

TEST(PetalLayout, DefaultsAndRequiredKeys)
{
    EXPECT_EQ(PetalLayout::defaults(), (PetalLayout{6, 280, 64, 42}));
    EXPECT_EQ(encode(PetalLayout::defaults()),
              R"({"leafCount":6,"diameter":280.0,"deadZoneDiameter":64.0,"selectionStartRadius":42.0})");
    EXPECT_EQ(decodeFailure<PetalLayout>(R"({"diameter":280,"deadZoneDiameter":64,"selectionStartRadius":42})"),
              "leafCount: required key is missing");
    EXPECT_EQ(decodeFailure<PetalLayout>(R"({"leafCount":6,"diameter":null,"deadZoneDiameter":64,"selectionStartRadius":42})"),
              "diameter: expected a number, found null");
}

TEST(PetalDefinition, OrderedLeavesAreTheEnabledOnesStablySortedByOrder)
{
    PetalDefinition petal = PetalDefinition::empty("P", 1);
    petal.leaves = {leaf("two", 2), leaf("zero", 0), leaf("one", 1)};
    petal.leaves[1].enabled = false;
    EXPECT_EQ(labels(petal.orderedLeaves()), (std::vector<std::string>{"one", "two"}));

    petal.leaves = {leaf("b", 5), leaf("first", 1), leaf("c", 5), leaf("a", 5)};
    EXPECT_EQ(labels(petal.orderedLeaves()), (std::vector<std::string>{"first", "b", "c", "a"}));

    for (auto& l : petal.leaves) l.enabled = false;
    EXPECT_TRUE(petal.orderedLeaves().empty());
}

TEST(PetalDefinition, AnExactBindingBeatsAnEarlierPrefix)
{
    const PetalDefinition petal = withBindings({binding("com.apple", petalA), binding("com.apple.Safari", petalB)});
    EXPECT_EQ(petal.resolvedPetalID("com.apple.Safari"), petalB);
    EXPECT_EQ(petal.resolvedPetalID("com.apple.finder"), petalA);
    EXPECT_EQ(petal.resolvedPetalID("org.gnome.Terminal"), petal.id);
    EXPECT_EQ(petal.resolvedPetalID(""), petal.id);
    EXPECT_EQ(petal.resolvedPetalID(std::nullopt), petal.id);
}

TEST(PetalDefinition, BindingMatchingDetails)
{
    // Plain text prefix, case-sensitive, dots mean nothing.
    const PetalDefinition safari = withBindings({binding("com.apple.Safari", petalA)});
    EXPECT_EQ(safari.resolvedPetalID("com.apple.SafariTechnologyPreview"), petalA);
    EXPECT_EQ(safari.resolvedPetalID("com.apple.safari"), safari.id);

    // An empty binding never matches, though every text starts with it.
    const PetalDefinition blank = withBindings({binding("", petalA)});
    EXPECT_EQ(blank.resolvedPetalID("anything"), blank.id);

    // The first of several matches of one kind wins.
    const PetalDefinition twice = withBindings({binding("org.kde", petalA), binding("org.kde", petalB)});
    EXPECT_EQ(twice.resolvedPetalID("org.kde"), petalA);
    EXPECT_EQ(twice.resolvedPetalID("org.kde.kate"), petalA);
}

TEST(PetalDefinition, EmptySeedsLabelsAndSymbolsByCount)
{
    struct Case {
        std::int64_t requested;
        std::vector<std::string> labels;
        std::vector<std::string> symbols;
    };
    const Case cases[] = {
        {0, {"Leaf 1"}, {"arrow.up"}},
        {-3, {"Leaf 1"}, {"arrow.up"}},
        {4, {"Up", "Right", "Down", "Left"}, {"arrow.up", "arrow.up.right", "arrow.right", "arrow.down.right"}},
        {5,
         {"Leaf 1", "Leaf 2", "Leaf 3", "Leaf 4", "Leaf 5"},
         {"arrow.up", "arrow.up.right", "arrow.right", "arrow.down.right", "arrow.down"}},
        {6,
         {"Up", "Up-Right", "Down-Right", "Down", "Down-Left", "Up-Left"},
         {"arrow.up", "arrow.up.right", "arrow.right", "arrow.down.right", "arrow.down", "arrow.down.left"}},
        {8,
         {"N", "NE", "E", "SE", "S", "SW", "W", "NW"},
         {"arrow.up", "arrow.up.right", "arrow.right", "arrow.down.right", "arrow.down", "arrow.down.left",
          "arrow.left", "arrow.up.left"}},
        {12,
         {"Leaf 1", "Leaf 2", "Leaf 3", "Leaf 4", "Leaf 5", "Leaf 6", "Leaf 7", "Leaf 8", "Leaf 9"},
         {"arrow.up", "arrow.up.right", "arrow.right", "arrow.down.right", "arrow.down", "arrow.down.left",
          "arrow.left", "arrow.up.left", "arrow.up"}},
    };
    for (const auto& c : cases) {
        const auto petal = PetalDefinition::empty("  Name  ", c.requested);
        EXPECT_EQ(labels(petal.leaves), c.labels) << c.requested;
        EXPECT_EQ(symbols(petal.leaves), c.symbols) << c.requested;
        EXPECT_EQ(petal.layout, (PetalLayout{static_cast<std::int64_t>(c.labels.size()), 280, 64, 42}));
        EXPECT_EQ(petal.name, "  Name  ");
        for (std::size_t i = 0; i < petal.leaves.size(); ++i) {
            const auto& l = petal.leaves[i];
            EXPECT_EQ(l.order, static_cast<std::int64_t>(i));
            EXPECT_EQ(l.module, PetalModule());
            EXPECT_TRUE(l.enabled);
            EXPECT_EQ(l.entrySelectionStyle, PetalEntrySelectionStyle::scroll);
            EXPECT_EQ(l.bearingDegrees, std::nullopt);
        }
        EXPECT_TRUE(PetalValidator::validate(petal).empty()) << c.requested;
    }
}

TEST(PetalDefinition, EmptyWithTheDefaultCountIsTheStandardBlankPetal)
{
    const auto petal = PetalDefinition::empty("");
    EXPECT_EQ(petal.leaves.size(), 6u);
    EXPECT_EQ(petal.layout, PetalLayout::defaults());
    EXPECT_EQ(petal.schemaVersion, PetalDefinition::currentSchemaVersion);
    EXPECT_EQ(petal.appearance, PetalAppearance::defaults());
    EXPECT_EQ(petal.interaction, PetalInteractionSettings::defaults());
    EXPECT_TRUE(petal.appBindings.empty());
    EXPECT_EQ(petal.name, "");

    const auto again = PetalDefinition::empty("");
    EXPECT_NE(petal.id, again.id);
    EXPECT_NE(petal.leaves[0].id, again.leaves[0].id);
    EXPECT_NE(petal.leaves[0].id, petal.leaves[1].id);
}

TEST(PetalDefinition, WorkspaceTemplateIsTheSeededMainWorkspace)
{
    const test::FixedStartingApplications desktop;  // its file manager and web browser come first
    const auto petal = PetalDefinition::workspaceTemplate();
    EXPECT_EQ(petal.name, "Main Workspace");
    EXPECT_EQ(petal.schemaVersion, 1);
    EXPECT_EQ(petal.layout, PetalLayout::defaults());
    EXPECT_TRUE(petal.appBindings.empty());
    EXPECT_EQ(labels(petal.leaves), (std::vector<std::string>{"Up", "Right", "Down", "Left", "Down-Left", "Up-Left"}));
    EXPECT_EQ(symbols(petal.leaves), (std::vector<std::string>{"arrow.up", "arrow.up.right", "arrow.right",
                                                               "arrow.down.right", "arrow.down", "arrow.down.left"}));

    const auto* folders = petal.leaves[0].module.get<PetalModule::FolderCollection>();
    ASSERT_NE(folders, nullptr);
    EXPECT_TRUE(folders->wrap);
    ASSERT_EQ(folders->entries.size(), 3u);
    EXPECT_EQ(folders->entries[0].name, "Downloads");
    EXPECT_EQ(folders->entries[0].symbolName, "arrow.down.circle");
    EXPECT_EQ(folders->entries[0].subtitle, std::nullopt);
    EXPECT_EQ(folders->entries[0].target, PetalTarget(PetalTarget::Folder{"~/Downloads"}));
    EXPECT_EQ(folders->entries[1].target, PetalTarget(PetalTarget::Folder{"~/Documents"}));
    EXPECT_EQ(folders->entries[2].symbolName, "desktopcomputer");

    const auto* apps = petal.leaves[1].module.get<PetalModule::ApplicationCollection>();
    ASSERT_NE(apps, nullptr);
    ASSERT_EQ(apps->entries.size(), 3u);
    EXPECT_EQ(apps->entries[0].target, PetalTarget(PetalTarget::Application{"org.gnome.Nautilus", "Files"}));
    EXPECT_EQ(apps->entries[0].name, "Files");
    EXPECT_EQ(apps->entries[0].symbolName, "folder");
    EXPECT_EQ(apps->entries[1].target, PetalTarget(PetalTarget::Application{"firefox-esr", "Firefox ESR"}));
    EXPECT_EQ(apps->entries[1].name, "Firefox ESR");
    EXPECT_EQ(apps->entries[2].target, PetalTarget(PetalTarget::Application{"com.ableton.live", "Ableton Live"}));
    EXPECT_EQ(apps->entries[2].symbolName, "waveform");

    const auto* snippets = petal.leaves[2].module.get<PetalModule::ClipboardCollection>();
    ASSERT_NE(snippets, nullptr);
    ASSERT_EQ(snippets->entries.size(), 2u);
    EXPECT_EQ(snippets->entries[0].subtitle, "Clipboard");
    EXPECT_EQ(snippets->entries[0].target,
              PetalTarget(PetalTarget::Clipboard{"Happy to chat in office hours\xE2\x80\x94just reply with a time that works.",
                                                 false}));
    EXPECT_EQ(snippets->entries[1].target, PetalTarget(PetalTarget::Clipboard{"Thanks\xE2\x80\x94got it!", false}));

    const auto* single = petal.leaves[3].module.get<PetalModule::SingleAction>();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->entry.name, "Open Downloads");
    EXPECT_EQ(single->entry.target, PetalTarget(OutputType(OutputType::OpenFinderPath{"~/Downloads"})));

    EXPECT_EQ(petal.leaves[4].module, PetalModule());
    EXPECT_EQ(petal.leaves[5].module, PetalModule());

    std::size_t entries = 0;
    for (const auto& l : petal.leaves) entries += l.module.entries().size();
    EXPECT_EQ(entries, 9u);
    EXPECT_TRUE(PetalValidator::validate(petal).empty());
}

TEST(PetalAppBinding, AllFourKeysAreRequired)
{
    const PetalAppBinding b{uuid(petalId), "org.kde.kate", "Kate", petalA};
    EXPECT_EQ(encode(b), std::string(R"({"id":")") + petalId
                             + R"(","bundleIdentifier":"org.kde.kate","appName":"Kate","petalID":"AAAAAAAA-0000-4000-8000-000000000001"})");
    EXPECT_EQ(decode<PetalAppBinding>(encode(b)), b);
    EXPECT_EQ(decodeFailure<PetalAppBinding>(
                  R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3","bundleIdentifier":"x","petalID":"AAAAAAAA-0000-4000-8000-000000000001"})"),
              "appName: required key is missing");
}
