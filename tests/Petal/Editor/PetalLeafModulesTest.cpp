#include "Petal/Editor/ModuleKindUI.h"
#include "Petal/Editor/OutputKindUI.h"
#include "Petal/Editor/PetalLeafModules.h"
#include "Petal/Editor/TargetKindUI.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Support/FixedStartingApplications.h"

#include <gmock/gmock.h>

using namespace vantrel;
using Kind = ModuleKindUI;

namespace {

const PetalGraphStore graphs(QStringLiteral("/graphs"));

PetalEntry entry(std::string name, PetalTarget target, bool enabled = true)
{
    return PetalEntry{.name = std::move(name), .target = std::move(target), .enabled = enabled};
}
PetalEntry folder(std::string name, bool enabled = true)
{
    return entry(std::move(name), PetalTarget::Folder{"~/" + name}, enabled);
}
PetalModule single(PetalTarget target) { return PetalModule::SingleAction{entry("One", std::move(target))}; }

std::string graphFile(const Uuid& id) { return "/graphs/" + id.toString() + ".json"; }

TEST(PetalLeafModulesTest, AModuleShowsAsTheKindOfItsSingleTargetOrItsCollection)
{
    const struct {
        PetalModule module;
        Kind kind;
    } cases[] = {
        {single(OutputType(OutputType::Key{})), Kind::keyCommand},
        {single(PetalCursorHighlightConfig{}), Kind::cursorHighlight},
        {single(PetalZoomToCursorConfig{}), Kind::zoomToCursor},
        {single(PetalAnnotateConfig{}), Kind::annotate},
        {single(PetalTarget::Flow{Uuid::random(), std::nullopt, "F"}), Kind::flowGraph},
        {single(OutputType(OutputType::MouseClick{})), Kind::singleAction},
        {single(PetalTarget::Petal{Uuid::random()}), Kind::singleAction},
        {single(PetalTarget::Clipboard{"x", false}), Kind::singleAction},
        {single(PetalTarget::Folder{"~"}), Kind::singleAction},
        {single(PetalTarget::Application{"a", "A"}), Kind::singleAction},
        {PetalModule::ActionCollection{}, Kind::actionCollection},
        {PetalModule::ClipboardCollection{}, Kind::clipboard},
        {PetalModule::FolderCollection{}, Kind::folder},
        {PetalModule::ApplicationCollection{}, Kind::application},
        {PetalModule::FlowCollection{}, Kind::flowGraph},
        {PetalModule::NestedPetal{Uuid::random()}, Kind::empty},
        {PetalModule::Empty{}, Kind::empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module.caseName()) + " -> " + std::string(ModuleKindsUI::rawValue(c.kind)));
        EXPECT_EQ(PetalLeafModules::moduleKind(c.module), c.kind);
    }
}

TEST(PetalLeafModulesTest, KindsParseOnlyTheirExactCaseNames)
{
    for (Kind kind : ModuleKindsUI::allCases) EXPECT_EQ(ModuleKindsUI::fromRawValue(ModuleKindsUI::rawValue(kind)), kind);
    for (TargetKindUI kind : TargetKindsUI::allCases)
        EXPECT_EQ(TargetKindsUI::fromRawValue(TargetKindsUI::rawValue(kind)), kind);
    for (OutputKindUI kind : OutputKindsUI::allCases)
        EXPECT_EQ(OutputKindsUI::fromRawValue(OutputKindsUI::rawValue(kind)), kind);
    EXPECT_EQ(TargetKindsUI::fromRawValue("flow"), TargetKindUI::flow);
    EXPECT_EQ(TargetKindsUI::fromRawValue("Flow"), std::nullopt);
    EXPECT_EQ(TargetKindsUI::fromRawValue("flowGraph"), std::nullopt);
    EXPECT_EQ(ModuleKindsUI::fromRawValue("flowGraph"), Kind::flowGraph);
    EXPECT_EQ(OutputKindsUI::fromRawValue(""), std::nullopt);
    EXPECT_EQ(ModuleKindsUI::title(Kind::folder), "Folders");
    EXPECT_EQ(ModuleKindsUI::help(Kind::clipboard), "Scroll to cycle clipboard snippets.");
    EXPECT_EQ(ModuleKindsUI::help(Kind::zoomToCursor),
              "Shows a lens that magnifies the screen around the cursor. Needs an X11 session.");
}

TEST(PetalLeafModulesTest, AnApplicationsLeafWithoutADefaultBrowserStartsWithAnEntryToChoose)
{
    const test::FixedStartingApplications none(StartingApplications{});
    const std::vector<PetalEntry> entries = PetalLeafModules::moduleFor(Kind::application, {}, graphs).entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Web Browser");
    EXPECT_EQ(entries[0].target, PetalTarget(PetalTarget::Application{"", ""}));
}

// What each kind makes of a leaf with no entries.
TEST(PetalLeafModulesTest, EachKindGivesAnEmptyLeafItsDefaultEntry)
{
    const test::FixedStartingApplications desktop;  // applications start with its web browser
    const struct {
        Kind kind;
        PetalModule::Kind module;
        std::string name;
        std::optional<std::string> symbol;
        PetalTarget target;
    } cases[] = {
        {Kind::singleAction, PetalModule::Kind::singleAction, "Action", std::nullopt, PetalTarget::Folder{"~/Downloads"}},
        {Kind::actionCollection, PetalModule::Kind::actionCollection, "Action", std::nullopt,
         OutputType(OutputType::OpenFinderPath{"~/Downloads"})},
        {Kind::keyCommand, PetalModule::Kind::singleAction, "Key", std::nullopt, OutputType(OutputType::Key{})},
        {Kind::cursorHighlight, PetalModule::Kind::singleAction, "Cursor Highlight", "circle.dashed",
         PetalCursorHighlightConfig{}},
        {Kind::zoomToCursor, PetalModule::Kind::singleAction, "Zoom to Cursor", "magnifyingglass",
         PetalZoomToCursorConfig{}},
        {Kind::annotate, PetalModule::Kind::singleAction, "Annotate Screen", "pencil.and.outline",
         PetalAnnotateConfig{}},
        {Kind::clipboard, PetalModule::Kind::clipboardCollection, "Snippet", std::nullopt,
         PetalTarget::Clipboard{"Hello", false}},
        {Kind::folder, PetalModule::Kind::folderCollection, "Downloads", std::nullopt,
         PetalTarget::Folder{"~/Downloads"}},
        {Kind::application, PetalModule::Kind::applicationCollection, "Firefox ESR", std::nullopt,
         PetalTarget::Application{"firefox-esr", "Firefox ESR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ModuleKindsUI::rawValue(c.kind)));
        const PetalModule made = PetalLeafModules::moduleFor(c.kind, {}, graphs);
        EXPECT_EQ(made.kind(), c.module);
        EXPECT_TRUE(made.wraps());
        const std::vector<PetalEntry> entries = made.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, c.name);
        EXPECT_EQ(entries[0].symbolName, c.symbol);
        EXPECT_EQ(entries[0].target, c.target);
        EXPECT_EQ(entries[0].subtitle, std::nullopt);
        EXPECT_TRUE(entries[0].enabled);
        EXPECT_EQ(PetalLeafModules::moduleKind(made), c.kind);  // the kind chosen is the kind shown
    }

    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::empty, {}, graphs), PetalModule());
    const PetalModule flow = PetalLeafModules::moduleFor(Kind::flowGraph, {}, graphs);
    const PetalEntry made = flow.get<PetalModule::SingleAction>()->entry;
    EXPECT_EQ(made.name, "Flow");
    EXPECT_EQ(made.target, PetalTarget(PetalTarget::Flow{made.id, graphFile(made.id), "Flow"}));
}

TEST(PetalLeafModulesTest, AKindKeepsTheEnabledEntriesItCanHold)
{
    const PetalEntry a = folder("A"), hidden = folder("Hidden", false), b = folder("B");
    const PetalModule folders = PetalModule::FolderCollection{{a, hidden, b}, false};
    const std::vector<PetalEntry> offered = folders.entries();

    // Collections keep the offered entries (targets of other kinds too) and wrap.
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::application, offered, graphs),
              PetalModule(PetalModule::ApplicationCollection{{a, b}, true}));
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::actionCollection, offered, graphs),
              PetalModule(PetalModule::ActionCollection{{a, b}, true}));
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::singleAction, offered, graphs),
              PetalModule(PetalModule::SingleAction{a}));
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::empty, offered, graphs), PetalModule());

    // A key command keeps the first entry, its target made a key.
    PetalEntry key = a;
    key.target = OutputType(OutputType::Key{});
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::keyCommand, offered, graphs), PetalModule(PetalModule::SingleAction{key}));
    const PetalEntry learned = entry("Copy", OutputType(OutputType::Key{KeyCombo{8, 0x100000}}));
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::keyCommand, {learned}, graphs),
              PetalModule(PetalModule::SingleAction{learned}));

    // A screen tool keeps a first entry already running it, else starts anew.
    const PetalModule ring = PetalLeafModules::moduleFor(Kind::cursorHighlight, offered, graphs);
    const PetalEntry& fresh = ring.get<PetalModule::SingleAction>()->entry;
    EXPECT_NE(fresh.id, a.id);
    EXPECT_EQ(fresh.name, "Cursor Highlight");
    const PetalEntry tool = entry("Big ring", PetalCursorHighlightConfig{.diameter = 200});
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::cursorHighlight, {tool, a}, graphs),
              PetalModule(PetalModule::SingleAction{tool}));
    EXPECT_NE(PetalLeafModules::moduleFor(Kind::zoomToCursor, {tool}, graphs), PetalModule(PetalModule::SingleAction{tool}));

    // A flow graph points every entry at its own graph file.
    const PetalModule flows = PetalLeafModules::moduleFor(Kind::flowGraph, offered, graphs);
    ASSERT_EQ(flows.kind(), PetalModule::Kind::flowCollection);
    const auto& linked = flows.get<PetalModule::FlowCollection>()->entries;
    ASSERT_EQ(linked.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(linked[i].id, offered[i].id);
        EXPECT_EQ(linked[i].name, offered[i].name);
        EXPECT_EQ(linked[i].target,
                  PetalTarget(PetalTarget::Flow{offered[i].id, graphFile(offered[i].id), offered[i].name}));
    }
    EXPECT_EQ(PetalLeafModules::moduleFor(Kind::flowGraph, {a}, graphs).kind(), PetalModule::Kind::singleAction);
}

TEST(PetalLeafModulesTest, TheDirectionalSplitFitsTwoToSixEntries)
{
    using Style = PetalEntrySelectionStyle;
    const struct {
        Style style;
        std::size_t count;
        bool accepted;
        bool warns;
        std::string help;
    } cases[] = {
        {Style::scroll, 0, true, false, "This leaf runs its single action directly."},
        {Style::scroll, 1, true, false, "This leaf runs its single action directly."},
        {Style::scroll, 2, true, false, "Hover the leaf and scroll to cycle through its actions."},
        {Style::scroll, 7, true, false, "Hover the leaf and scroll to cycle through its actions."},
        {Style::directionalSplit, 1, false, true,
         "Directional Split requires 2–6 enabled actions. Runtime will use scrolling."},
        {Style::directionalSplit, 2, true, false,
         "Hover for 0.15 seconds, then move toward one of the 2 child leaves."},
        {Style::directionalSplit, 4, true, false,
         "Hover for 0.15 seconds, then move toward one of the 4 child leaves."},
        {Style::directionalSplit, 6, true, false,
         "Hover for 0.15 seconds, then move toward one of the 6 child leaves."},
        {Style::directionalSplit, 7, false, true,
         "Directional Split requires 2–6 enabled actions. Runtime will use scrolling."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PetalLeafModules::acceptsSelectionStyle(c.style, c.count), c.accepted);
        EXPECT_EQ(PetalLeafModules::selectionStyleWarns(c.style, c.count), c.warns);
        EXPECT_EQ(PetalLeafModules::selectionStyleHelp(c.style, c.count), c.help);
    }
}

}  // namespace
