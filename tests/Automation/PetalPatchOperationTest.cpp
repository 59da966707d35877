#include "PetalPatchFixture.h"

#include "Automation/PetalPatchDocument.h"
#include "Core/ModifierFlags.h"
#include "Support/FixedStartingApplications.h"

#include <gmock/gmock.h>

using namespace vantrel;
using Kind = PetalAutomationError::Kind;
using Op = PetalPatchOperation;
using test::read;
using test::readFailure;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using test::PetalPatchTest;

std::vector<std::int64_t> ordersOf(const std::vector<PetalLeaf>& leaves)
{
    std::vector<std::int64_t> out;
    for (const auto& leaf : leaves) out.push_back(leaf.order);
    return out;
}

std::vector<std::string> labelsOf(const std::vector<PetalLeaf>& leaves)
{
    std::vector<std::string> out;
    for (const auto& leaf : leaves) out.push_back(leaf.label);
    return out;
}

std::vector<std::string> entryNames(const PetalModule& module)
{
    std::vector<std::string> out;
    for (const auto& entry : module.entries()) out.push_back(entry.name);
    return out;
}

// --- Reading ---------------------------------------------------------------

TEST(PetalPatchDocument, ReadsEveryOperationWithItsKeys)
{
    const auto document = read<PetalPatchDocument>(R"({"version": 1, "operations": [
        {"op": "createPetal", "name": "N"},
        {"op": "setPetalName", "petal": "anything", "name": "M"},
        {"op": "setLayout", "diameter": 300, "deadZoneDiameter": null, "leafCount": 4},
        {"op": "setStyle", "styleName": "Rose", "allowOverlapFan": true},
        {"op": "setInteraction", "scrollMinIntervalMs": 40},
        {"op": "addLeaf", "label": "L", "order": -2, "symbolName": "star"},
        {"op": "setLeafModule", "leaf": "L", "module": "folder"},
        {"op": "setLeafSelectionStyle", "leaf": "L", "selectionStyle": "scroll"},
        {"op": "addEntry", "leaf": "L", "name": "E", "targetType": "key", "keyCode": 65535, "modifiers": 1048576},
        {"op": "setEntryTarget", "leaf": "L", "entry": "E", "targetType": "clipboard", "text": "t"},
        {"op": "setAppBinding", "bundleIdentifier": "org.gnome.Nautilus", "targetPetal": "p"},
        {"op": "removeAppBinding", "bundleIdentifier": "org.gnome.Nautilus", "unused": [1, 2]}]})");
    ASSERT_EQ(document.operations.size(), 12u);

    const auto& create = std::get<Op::CreatePetal>(document.operations[0].payload());
    EXPECT_EQ(create.name, "N");
    EXPECT_FALSE(create.leafCount || create.templateName || create.reference);
    EXPECT_EQ(std::get<Op::SetPetalName>(document.operations[1].payload()).petal, "anything");
    const auto& layout = std::get<Op::SetLayout>(document.operations[2].payload());
    EXPECT_EQ(layout.diameter, 300);
    EXPECT_EQ(layout.deadZoneDiameter, std::nullopt);
    EXPECT_EQ(layout.leafCount, 4);
    EXPECT_EQ(std::get<Op::AddLeaf>(document.operations[5].payload()).order, -2);
    const auto& entry = std::get<Op::AddEntry>(document.operations[8].payload());
    EXPECT_EQ(entry.target.keyCode, 65535);
    EXPECT_EQ(entry.target.modifiers, ModifierFlags::command);
    EXPECT_EQ(std::get<Op::SetAppBinding>(document.operations[10].payload()).appName, std::nullopt);
}

TEST(PetalPatchDocument, AFaultInAnyOperationFailsTheRead)
{
    const struct {
        const char* operation;
        const char* mentions;
    } cases[] = {
        {R"({"name": "N"})", "op"},
        {R"({"op": "CreatePetal", "name": "N"})", "op"},
        {R"({"op": "deletePetal"})", "op"},
        {R"({"op": 3})", "op"},
        {R"({"op": "createPetal"})", "name"},
        {R"({"op": "createPetal", "name": "N", "leafCount": 2.5})", "leafCount"},
        {R"({"op": "createPetal", "name": "N", "template": 1})", "template"},
        {R"({"op": "setPetalName", "petal": 5, "name": "N"})", "petal"},
        {R"({"op": "setLayout", "diameter": "wide"})", "diameter"},
        {R"({"op": "setStyle", "leafSeparators": "yes"})", "leafSeparators"},
        {R"({"op": "setInteraction", "scrollMinIntervalMs": 0.5})", "scrollMinIntervalMs"},
        {R"({"op": "addLeaf"})", "label"},
        {R"({"op": "setLeafModule", "leaf": "0"})", "module"},
        {R"({"op": "setLeafSelectionStyle", "selectionStyle": "scroll"})", "leaf"},
        {R"({"op": "addEntry", "leaf": "0", "name": "E"})", "targetType"},
        {R"({"op": "addEntry", "leaf": "0", "name": "E", "targetType": "key", "keyCode": 70000})", "keyCode"},
        {R"({"op": "addEntry", "leaf": "0", "name": "E", "targetType": "key", "modifiers": -1})", "modifiers"},
        {R"({"op": "setEntryTarget", "leaf": "0", "targetType": "folder"})", "entry"},
        {R"({"op": "setAppBinding", "bundleIdentifier": "x"})", "targetPetal"},
        {R"({"op": "setAppBinding", "targetPetal": "p", "bundleIdentifier": null})", "bundleIdentifier"},
        {R"({"op": "removeAppBinding"})", "bundleIdentifier"},
    };
    for (const auto& c : cases) {
        const std::string document = std::string(R"({"version": 1, "operations": [)") + c.operation + "]}";
        EXPECT_THAT(readFailure<PetalPatchDocument>(document), HasSubstr(std::string("operations[0].") + c.mentions))
            << c.operation;
    }
    EXPECT_THAT(readFailure<PetalPatchDocument>(R"({"operations": []})"), HasSubstr("version"));
    EXPECT_THAT(readFailure<PetalPatchDocument>(R"({"version": 1})"), HasSubstr("operations"));
}

// --- The Petal in scope ----------------------------------------------------

TEST_F(PetalPatchTest, EveryStepButCreatePetalNeedsAPetalInScope)
{
    for (const char* operation : {
             R"({"op": "setPetalName", "name": "N"})",
             R"({"op": "setLayout"})",
             R"({"op": "setStyle"})",
             R"({"op": "setInteraction"})",
             R"({"op": "addLeaf", "label": "L"})",
             R"({"op": "setLeafModule", "leaf": "x", "module": "nonsense"})",
             R"({"op": "setLeafSelectionStyle", "leaf": "x", "selectionStyle": "x"})",
             R"({"op": "addEntry", "leaf": "x", "name": "E", "targetType": "x"})",
             R"({"op": "setEntryTarget", "leaf": "x", "entry": "e", "targetType": "x"})",
             R"({"op": "setAppBinding", "bundleIdentifier": "b", "targetPetal": "p"})",
             R"({"op": "removeAppBinding", "bundleIdentifier": "b"})",
         }) {
        const auto error = failure(operation);
        EXPECT_EQ(error.kind(), Kind::invalidPatch) << operation;
        EXPECT_EQ(std::string(error.what()), "Invalid petal patch: No petal in scope. Use createPetal first.");
    }
}

TEST_F(PetalPatchTest, CreatePetalBuildsAnEmptyPetalOfOneToNineLeaves)
{
    const std::pair<const char*, std::size_t> counts[] = {
        {"", 6}, {R"(, "leafCount": 20)", 9}, {R"(, "leafCount": 0)", 1}, {R"(, "leafCount": -3)", 1},
        {R"(, "leafCount": 4, "template": "default")", 4}, {R"(, "leafCount": 2, "template": "nonsense")", 2}};
    for (const auto& [extra, leaves] : counts) {
        apply(std::string(R"({"op": "createPetal", "name": "Desk")") + extra + "}");
        ASSERT_TRUE(petal.has_value());
        EXPECT_EQ(petal->name, "Desk");
        EXPECT_EQ(petal->leaves.size(), leaves) << extra;
        EXPECT_EQ(petal->layout.leafCount, static_cast<std::int64_t>(leaves));
        for (const auto& leaf : petal->leaves) EXPECT_EQ(leaf.module.kind(), PetalModule::Kind::empty);
    }
}

TEST_F(PetalPatchTest, TheWorkspaceTemplateInAnyCaseIgnoresTheLeafCount)
{
    apply(R"({"op": "createPetal", "name": "Mine", "template": "WorkSpace", "leafCount": 2})");
    PetalDefinition expected = PetalDefinition::workspaceTemplate();
    EXPECT_EQ(petal->name, "Mine");
    EXPECT_EQ(petal->leaves.size(), expected.leaves.size());
    EXPECT_EQ(labelsOf(petal->leaves), labelsOf(expected.leaves));
    EXPECT_EQ(petal->leaves[0].module.kind(), PetalModule::Kind::folderCollection);
}

TEST_F(PetalPatchTest, ASecondCreatePetalReplacesTheFirstButNotItsAlias)
{
    create();
    const Uuid first = petal->id;
    const auto error = failure(R"({"op": "createPetal", "ref": "p", "name": "Again"})");
    EXPECT_EQ(error.kind(), Kind::invalidPatch);
    EXPECT_EQ(std::string(error.what()), "Invalid petal patch: Duplicate reference 'p'.");

    apply(R"({"op": "createPetal", "ref": "q", "name": "Second"})");
    EXPECT_NE(petal->id, first);
    EXPECT_EQ(petal->name, "Second");
    EXPECT_EQ(references.table().at("p"), first.toString());
    EXPECT_EQ(references.table().at("q"), petal->id.toString());
}

TEST_F(PetalPatchTest, NameLayoutStyleAndInteractionChangeOnlyWhatIsGiven)
{
    create();
    const PetalAppearance appearance = petal->appearance;
    apply(R"({"op": "setPetalName", "name": ""})");
    apply(R"({"op": "setLayout", "diameter": 320, "selectionStartRadius": -1})");
    apply(R"({"op": "setStyle", "hoverMagnification": 2, "leafSeparators": false})");
    apply(R"({"op": "setInteraction", "scrollDeltaThreshold": 4.5, "wrapEntries": false})");

    EXPECT_EQ(petal->name, "");
    EXPECT_EQ(petal->layout, (PetalLayout{6, 320, 64, -1}));
    EXPECT_EQ(petal->appearance.hoverMagnification, 2);
    EXPECT_FALSE(petal->appearance.leafSeparators);
    EXPECT_EQ(petal->appearance.styleName, appearance.styleName);
    EXPECT_EQ(petal->appearance.allowOverlapFan, appearance.allowOverlapFan);
    EXPECT_EQ(petal->interaction.scrollDeltaThreshold, 4.5);
    EXPECT_EQ(petal->interaction.scrollMinIntervalMs, 80);
    EXPECT_FALSE(petal->interaction.wrapEntries);
    EXPECT_EQ(petal->interaction.defaultMode, PetalPresentationMode::adaptive);
}

TEST_F(PetalPatchTest, StyleNamesSetTheShapeFamilyTheyName)
{
    using F = PetalShapeFamily;
    const struct {
        const char* style;
        F family;
    } cases[] = {
        {"lotus", F::lotus},       {"ROSE", F::rose},         {"Daisy", F::daisy},     {"Fan", F::wedge},
        {"wedge", F::wedge},       {"Camellia", F::pointedLeaf}, {"pointedLeaf", F::pointedLeaf},
        {"Pointed Leaf", F::pointedLeaf}, {"tulip", F::tulip}, {"Orchid", F::orchid},  {"maple", F::orchid},
        {"Iris", F::blade},        {"blade", F::blade},
        // Anything else stores the name and leaves the family as it was.
        {"Rose Garden", F::heart}, {"heart", F::heart},     {"", F::heart},
    };
    create();
    for (const auto& c : cases) {
        petal->appearance.shapeFamily = F::heart;
        apply(std::string(R"({"op": "setStyle", "styleName": ")") + c.style + "\"}");
        EXPECT_EQ(petal->appearance.styleName, c.style);
        EXPECT_EQ(petal->appearance.shapeFamily, c.family) << c.style;
    }
}

TEST_F(PetalPatchTest, GrowingTheLeafCountAppendsNumberedEmptyLeaves)
{
    create(6);
    apply(R"({"op": "setLayout", "leafCount": 8})");
    ASSERT_EQ(petal->leaves.size(), 8u);
    EXPECT_EQ(petal->layout.leafCount, 8);
    for (const std::size_t i : {6u, 7u}) {
        const PetalLeaf& leaf = leafAt(i);
        EXPECT_EQ(leaf.label, "Leaf " + std::to_string(i + 1));
        EXPECT_EQ(leaf.order, static_cast<std::int64_t>(i));
        EXPECT_EQ(leaf.symbolName, std::nullopt);
        EXPECT_EQ(leaf.module.kind(), PetalModule::Kind::empty);
        EXPECT_TRUE(leaf.enabled);
        EXPECT_EQ(leaf.entrySelectionStyle, PetalEntrySelectionStyle::scroll);
        EXPECT_EQ(leaf.bearingDegrees, std::nullopt);
    }
}

TEST_F(PetalPatchTest, ShrinkingKeepsTheLowestOrders)
{
    create(4);
    const std::int64_t orders[] = {5, 0, 2, 1};
    for (std::size_t i = 0; i < 4; ++i) leafAt(i).order = orders[i];
    apply(R"({"op": "setLayout", "leafCount": 3})");
    EXPECT_THAT(ordersOf(petal->leaves), ElementsAre(0, 1, 2));

    apply(R"({"op": "setLayout", "leafCount": 0})");
    EXPECT_THAT(petal->leaves, IsEmpty());
    EXPECT_EQ(petal->layout.leafCount, 0);
}

TEST_F(PetalPatchTest, LeafCountsThatCannotBeMetAreRefusedBeforeAnythingChanges)
{
    create(6);
    for (const char* count : {"-1", "101", "9223372036854775807"}) {
        const auto error = failure(std::string(R"({"op": "setLayout", "diameter": 1, "leafCount": )") + count + "}");
        EXPECT_EQ(error.kind(), Kind::invalidPatch);
        EXPECT_EQ(std::string(error.what()),
                  std::string("Invalid petal patch: leafCount must be between 0 and 100; got ") + count + ".");
    }
    // Counts the validator judges still reach it.
    apply(R"({"op": "setLayout", "leafCount": 13})");
    EXPECT_EQ(petal->leaves.size(), 13u);
    apply(R"({"op": "setLayout", "leafCount": 100})");
    EXPECT_EQ(petal->leaves.size(), 100u);
}

TEST_F(PetalPatchTest, AddLeafAppendsAndRemapsItsAlias)
{
    create(2);
    apply(R"({"op": "addLeaf", "ref": "extra", "label": "Extra", "symbolName": "star"})");
    apply(R"({"op": "addLeaf", "ref": "p", "label": "Late", "order": 40})");
    ASSERT_EQ(petal->leaves.size(), 4u);
    EXPECT_EQ(petal->layout.leafCount, 4);
    EXPECT_EQ(leafAt(2).order, 2);
    EXPECT_EQ(leafAt(2).symbolName, "star");
    EXPECT_EQ(leafAt(3).order, 40);
    EXPECT_EQ(leafAt(3).module.kind(), PetalModule::Kind::empty);
    // The Petal's alias silently names the leaf now.
    EXPECT_EQ(references.table().at("p"), leafAt(3).id.toString());
    EXPECT_EQ(references.table().at("extra"), leafAt(2).id.toString());
}

// --- Leaves and entries ----------------------------------------------------

TEST_F(PetalPatchTest, LeafReferencesGoByAliasIdOrderThenLabel)
{
    create(3);
    leafAt(0).label = "2";
    leafAt(0).order = 7;
    leafAt(1).label = "Tools";
    leafAt(1).order = 2;
    leafAt(1).enabled = false;
    leafAt(2).label = "7F8FAD5B-D9CB-469F-A165-70867728950E";
    leafAt(2).order = -1;
    apply(R"({"op": "addEntry", "leaf": "Tools", "ref": "entry", "name": "E", "targetType": "folder"})");
    apply(R"({"op": "addLeaf", "ref": "last", "label": "entry"})");
    std::string lower = leafAt(0).id.toString();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });

    const struct {
        std::string reference;
        std::optional<std::size_t> index;
    } cases[] = {
        {"2", 1},  // the order, not the label "2" nor the third stored leaf
        {"+2", 1},
        {"-1", 2},
        {"7", 0},
        {"Tools", 1},
        {"last", 3},
        {lower, 0},
        {"tools", std::nullopt},
        {"99", std::nullopt},
        {"+-2", std::nullopt},
        // An alias or UUID text that names no leaf finds nothing, even when a
        // leaf carries the text as its label.
        {"entry", std::nullopt},
        {"7F8FAD5B-D9CB-469F-A165-70867728950E", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(references.leafIndex(c.reference, *petal), c.index) << c.reference;
    const auto error = failure(R"({"op": "setLeafModule", "leaf": "nowhere", "module": "empty"})");
    EXPECT_EQ(error.kind(), Kind::invalidReference);
    EXPECT_EQ(std::string(error.what()), "No petal object matches reference 'nowhere'.");
}

TEST_F(PetalPatchTest, SetLeafModuleBuildsEachModuleWord)
{
    create(1);
    using K = PetalModule::Kind;
    const std::pair<const char*, K> words[] = {
        {"empty", K::empty},
        {"singleAction", K::singleAction},
        {"actionCollection", K::actionCollection},
        {"clipboard", K::clipboardCollection},
        {"folder", K::folderCollection},
        {"application", K::applicationCollection},
        {"keyCommand", K::singleAction},
    };
    for (const auto& [word, kind] : words) {
        apply(std::string(R"({"op": "setLeafModule", "leaf": "0", "module": ")") + word + "\"}");
        EXPECT_EQ(moduleAt(0).kind(), kind) << word;
        EXPECT_TRUE(moduleAt(0).wraps());
    }
    const PetalEntry key = moduleAt(0).get<PetalModule::SingleAction>()->entry;
    EXPECT_EQ(key.name, "Key");
    EXPECT_EQ(key.target, PetalTarget(OutputType(OutputType::Key{KeyCombo{36, 0}})));
    EXPECT_EQ(key.subtitle, std::nullopt);
    EXPECT_EQ(key.symbolName, std::nullopt);

    apply(R"({"op": "setLeafModule", "leaf": "0", "module": "singleAction"})");
    const PetalEntry action = moduleAt(0).get<PetalModule::SingleAction>()->entry;
    EXPECT_EQ(action.name, "Action");
    EXPECT_EQ(action.target, PetalTarget(PetalTarget::Folder{"~/Downloads"}));
    EXPECT_TRUE(action.enabled);

    for (const char* word : {"flowCollection", "nestedPetal", "Folder"}) {
        const auto error = failure(std::string(R"({"op": "setLeafModule", "leaf": "0", "module": ")") + word + "\"}");
        EXPECT_EQ(std::string(error.what()), std::string("Invalid petal patch: Unknown module ") + word);
    }
    // The leaf is looked up first.
    EXPECT_EQ(failure(R"({"op": "setLeafModule", "leaf": "x", "module": "bad"})").kind(), Kind::invalidReference);
}

TEST_F(PetalPatchTest, SelectionStylesAreExactWords)
{
    create(1);
    apply(R"({"op": "setLeafSelectionStyle", "leaf": "0", "selectionStyle": "directionalSplit"})");
    EXPECT_EQ(leafAt(0).entrySelectionStyle, PetalEntrySelectionStyle::directionalSplit);
    const auto error = failure(R"({"op": "setLeafSelectionStyle", "leaf": "0", "selectionStyle": "Scroll"})");
    EXPECT_EQ(std::string(error.what()),
              "Invalid petal patch: Unknown selectionStyle 'Scroll'; use scroll or directionalSplit.");
}

TEST_F(PetalPatchTest, EachTargetTypeBuildsItsTargetWithDefaults)
{
    const test::FixedStartingApplications desktop;  // an application starts with its web browser
    const struct {
        const char* keys;
        PetalTarget expected;
    } cases[] = {
        {R"("targetType": "folder")", PetalTarget::Folder{"~/Downloads"}},
        {R"x("targetType": "folder", "path": "~/Music/$(x)", "text": "unused")x", PetalTarget::Folder{"~/Music/$(x)"}},
        {R"("targetType": "application")", PetalTarget::Application{"firefox-esr", "Firefox ESR"}},
        {R"("targetType": "application", "appName": "Files")", PetalTarget::Application{"firefox-esr", "Files"}},
        {R"("targetType": "application", "bundleIdentifier": "org.gnome.Nautilus")",
         PetalTarget::Application{"org.gnome.Nautilus", "Firefox ESR"}},
        {R"("targetType": "clipboard")", PetalTarget::Clipboard{"", false}},
        {R"("targetType": "clipboard", "text": "Thanks!")", PetalTarget::Clipboard{"Thanks!", false}},
        {R"("targetType": "key")", OutputType(OutputType::Key{KeyCombo{36, 0}})},
        {R"("targetType": "key", "keyCode": 49, "modifiers": 1179648)",
         OutputType(OutputType::Key{KeyCombo{49, ModifierFlags::command | ModifierFlags::shift}})},
        {R"("targetType": "openFinderPath")", OutputType(OutputType::OpenFinderPath{"~/Downloads"})},
        {R"("targetType": "openFinderPath", "path": "/srv")", OutputType(OutputType::OpenFinderPath{"/srv"})},
    };
    create(1);
    for (const auto& c : cases) {
        apply(std::string(R"({"op": "setLeafModule", "leaf": "0", "module": "empty"})"));
        apply(std::string(R"({"op": "addEntry", "leaf": "0", "name": "E", )") + c.keys + "}");
        const PetalEntry entry = moduleAt(0).entries().at(0);
        EXPECT_EQ(entry.target, c.expected) << c.keys;
        EXPECT_EQ(entry.name, "E");
        EXPECT_TRUE(entry.enabled);
    }

    apply(R"({"op": "addEntry", "leaf": "0", "name": "Graph", "targetType": "flow"})");
    // entries() gives a copy: the entry is kept while its target is looked at.
    const PetalEntry graphEntry = moduleAt(0).entries().at(1);
    const auto* flow = graphEntry.target.get<PetalTarget::Flow>();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->url, std::nullopt);
    EXPECT_EQ(flow->name, "Petal Graph");

    for (const char* word : {"Folder", "petal", ""}) {
        const auto error = failure(std::string(R"({"op": "addEntry", "leaf": "0", "name": "E", "targetType": ")") + word
                                   + "\"}");
        EXPECT_EQ(std::string(error.what()), std::string("Invalid petal patch: Unknown targetType ") + word);
    }
}

TEST_F(PetalPatchTest, AddingEntriesGrowsWhatTheLeafHolds)
{
    create(4);
    leafAt(2).module = PetalModule::NestedPetal{Uuid::random()};
    leafAt(3).module = PetalModule::FolderCollection{{}, false};
    const std::string add = R"({"op": "addEntry", "targetType": "folder", )";

    apply(add + R"("leaf": "0", "ref": "one", "name": "One"})");
    EXPECT_EQ(moduleAt(0).kind(), PetalModule::Kind::singleAction);
    apply(add + R"("leaf": "0", "name": "Two"})");
    EXPECT_EQ(moduleAt(0).kind(), PetalModule::Kind::actionCollection);
    EXPECT_TRUE(moduleAt(0).wraps());
    EXPECT_THAT(entryNames(moduleAt(0)), ElementsAre("One", "Two"));
    EXPECT_EQ(references.table().at("one"), moduleAt(0).entries()[0].id.toString());

    apply(add + R"("leaf": "2", "name": "Instead"})");
    EXPECT_EQ(moduleAt(2).kind(), PetalModule::Kind::singleAction);

    apply(add + R"("leaf": "3", "name": "A"})");
    apply(add + R"("leaf": "3", "name": "B"})");
    EXPECT_EQ(moduleAt(3).kind(), PetalModule::Kind::folderCollection);
    EXPECT_FALSE(moduleAt(3).wraps());
    EXPECT_THAT(entryNames(moduleAt(3)), ElementsAre("A", "B"));
}

TEST_F(PetalPatchTest, EntryTargetsAreFoundByIdInCollectionsAndAlsoByNameInASingleAction)
{
    create(2);
    apply(R"({"op": "addEntry", "leaf": "0", "ref": "solo", "name": "Solo", "targetType": "folder"})");
    apply(R"({"op": "addEntry", "leaf": "1", "ref": "first", "name": "First", "targetType": "folder"})");
    apply(R"({"op": "addEntry", "leaf": "1", "ref": "second", "name": "Second", "targetType": "folder"})");

    apply(R"({"op": "setEntryTarget", "leaf": "0", "entry": "Solo", "targetType": "clipboard", "text": "x"})");
    const PetalEntry solo = moduleAt(0).entries().at(0);
    EXPECT_EQ(solo.target, PetalTarget(PetalTarget::Clipboard{"x", false}));
    EXPECT_EQ(solo.name, "Solo");
    EXPECT_EQ(references.table().at("solo"), solo.id.toString());

    apply(R"({"op": "setEntryTarget", "leaf": "1", "entry": "second", "targetType": "key", "keyCode": 1})");
    EXPECT_EQ(moduleAt(1).entries().at(1).target, PetalTarget(OutputType(OutputType::Key{KeyCombo{1, 0}})));
    EXPECT_EQ(moduleAt(1).entries().at(0).target, PetalTarget(PetalTarget::Folder{"~/Downloads"}));

    std::string lower = moduleAt(1).entries().at(0).id.toString();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    apply(R"({"op": "setEntryTarget", "leaf": "1", "entry": ")" + lower + R"(", "targetType": "clipboard"})");
    EXPECT_EQ(moduleAt(1).entries().at(0).target, PetalTarget(PetalTarget::Clipboard{"", false}));

    // A collection's entries are never found by name; a wrong leaf is reported first.
    const auto byName = failure(R"({"op": "setEntryTarget", "leaf": "1", "entry": "First", "targetType": "folder"})");
    EXPECT_EQ(byName.kind(), Kind::invalidReference);
    EXPECT_EQ(std::string(byName.what()), "No petal object matches reference 'First'.");
    const auto leafFirst = failure(R"({"op": "setEntryTarget", "leaf": "9", "entry": "x", "targetType": "bad"})");
    EXPECT_EQ(std::string(leafFirst.what()), "No petal object matches reference '9'.");
    // An empty leaf holds no entry to change.
    apply(R"({"op": "addLeaf", "label": "Empty"})");
    EXPECT_EQ(failure(R"({"op": "setEntryTarget", "leaf": "Empty", "entry": "solo", "targetType": "folder"})").kind(),
              Kind::invalidReference);
}

TEST_F(PetalPatchTest, EveryEntryWithTheIdIsChanged)
{
    create(1);
    PetalEntry twin{.id = Uuid::random(), .name = "Twin", .target = PetalTarget::Folder{"/a"}};
    PetalEntry other{.id = Uuid::random(), .name = "Other", .target = PetalTarget::Folder{"/b"}, .enabled = false};
    leafAt(0).module = PetalModule::ClipboardCollection{{twin, other, twin}, true};
    apply(R"({"op": "setEntryTarget", "leaf": "0", "entry": ")" + twin.id.toString()
          + R"(", "targetType": "folder", "path": "/c"})");
    const auto& entries = leafAt(0).module.get<PetalModule::ClipboardCollection>()->entries;
    EXPECT_EQ(entries[0].target, PetalTarget(PetalTarget::Folder{"/c"}));
    EXPECT_EQ(entries[1].target, PetalTarget(PetalTarget::Folder{"/b"}));
    EXPECT_EQ(entries[2].target, PetalTarget(PetalTarget::Folder{"/c"}));
    // A disabled entry is found too.
    apply(R"({"op": "setEntryTarget", "leaf": "0", "entry": ")" + other.id.toString() + R"(", "targetType": "clipboard"})");
    EXPECT_EQ(entries[1].target, PetalTarget(PetalTarget::Clipboard{"", false}));
}

TEST_F(PetalPatchTest, AppBindingsReplaceTheirApplicationsBindingAtTheEnd)
{
    create(1);
    const Uuid self = petal->id;
    const std::string other = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    apply(R"({"op": "setAppBinding", "bundleIdentifier": "org.gnome.Nautilus", "appName": "Files", "targetPetal": "p"})");
    apply(R"({"op": "setAppBinding", "bundleIdentifier": "firefox.desktop", "targetPetal": ")" + other + R"("})");
    apply(R"({"op": "setAppBinding", "bundleIdentifier": "org.gnome.Nautilus", "targetPetal": "not a reference"})");

    ASSERT_EQ(petal->appBindings.size(), 2u);
    EXPECT_EQ(petal->appBindings[0].bundleIdentifier, "firefox.desktop");
    EXPECT_EQ(petal->appBindings[0].petalID.toString(), other);
    EXPECT_EQ(petal->appBindings[0].appName, "");
    EXPECT_EQ(petal->appBindings[1].bundleIdentifier, "org.gnome.Nautilus");
    EXPECT_EQ(petal->appBindings[1].petalID, self);
    EXPECT_NE(petal->appBindings[0].id, petal->appBindings[1].id);

    apply(R"({"op": "removeAppBinding", "bundleIdentifier": "org.gnome"})");
    EXPECT_EQ(petal->appBindings.size(), 2u);
    apply(R"({"op": "removeAppBinding", "bundleIdentifier": "firefox.desktop"})");
    ASSERT_EQ(petal->appBindings.size(), 1u);
    EXPECT_EQ(petal->appBindings[0].bundleIdentifier, "org.gnome.Nautilus");
}

TEST_F(PetalPatchTest, ThePetalKeySelectsNothing)
{
    create(1);
    apply(R"({"op": "setPetalName", "petal": "some other petal", "name": "Renamed"})");
    EXPECT_EQ(petal->name, "Renamed");
}

}  // namespace
