#include "Petal/Editor/PetalEntryTargets.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Support/FixedStartingApplications.h"

#include <gmock/gmock.h>

using namespace vantrel;
using Kind = TargetKindUI;

namespace {

const PetalGraphStore graphs(QStringLiteral("/graphs"));

TEST(PetalEntryTargetsTest, ATargetShowsAsItsKindAKeyAsKeyCommandOtherActionsAsVantrelActions)
{
    const struct {
        PetalTarget target;
        Kind kind;
        OutputKindUI action;  // for output targets
    } cases[] = {
        {PetalTarget::Folder{"~"}, Kind::folder, {}},
        {PetalTarget::Application{"a", "A"}, Kind::application, {}},
        {PetalTarget::Clipboard{}, Kind::clipboard, {}},
        {OutputType(OutputType::Key{}), Kind::key, OutputKindUI::key},
        {OutputType(OutputType::TypeText{}), Kind::output, OutputKindUI::typeText},
        {OutputType(OutputType::LaunchApp{}), Kind::output, OutputKindUI::launchApp},
        {OutputType(OutputType::OpenFinderPath{}), Kind::output, OutputKindUI::openFinderPath},
        {OutputType(OutputType::MouseClick{}), Kind::output, OutputKindUI::openFinderPath},
        {OutputType(OutputType::MidiCC{}), Kind::output, OutputKindUI::openFinderPath},
        {OutputType(OutputType::ShowPetal{}), Kind::output, OutputKindUI::openFinderPath},
        {PetalTarget::Petal{Uuid::random()}, Kind::output, {}},
        {PetalCursorHighlightConfig{}, Kind::cursorHighlight, {}},
        {PetalZoomToCursorConfig{}, Kind::zoomToCursor, {}},
        {PetalAnnotateConfig{}, Kind::annotate, {}},
        {PetalTarget::Flow{}, Kind::flow, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target.caseName()));
        EXPECT_EQ(PetalEntryTargets::targetKind(c.target), c.kind);
        if (const auto* output = c.target.get<OutputType>()) {
            EXPECT_EQ(PetalEntryTargets::outputKind(*output), c.action);
        }
    }
    EXPECT_EQ(TargetKindsUI::title(Kind::output), "Vantrel Action");
    EXPECT_EQ(TargetKindsUI::title(Kind::folder), "Open Folder");
}

TEST(PetalEntryTargetsTest, EachKindGivesItsFreshTarget)
{
    const test::FixedStartingApplications desktop;  // applications start with its web browser
    const PetalEntry mixer{.name = "Mixer", .target = PetalTarget::Folder{"~/Old"}};
    const struct {
        Kind kind;
        PetalTarget target;
    } cases[] = {
        {Kind::folder, PetalTarget::Folder{"~/Downloads"}},
        {Kind::application, PetalTarget::Application{"firefox-esr", "Firefox ESR"}},
        {Kind::clipboard, PetalTarget::Clipboard{"", false}},
        {Kind::key, OutputType(OutputType::Key{KeyCombo{0, 0}})},
        {Kind::cursorHighlight, PetalCursorHighlightConfig{72, 3, 1.25, 2, {0.25, 0.75, 1.0, 0.95}, true, false, false}},
        {Kind::zoomToCursor,
         PetalZoomToCursorConfig{2, 320, 220, PetalZoomToCursorConfig::LensShape::roundedRectangle, true}},
        {Kind::annotate, PetalAnnotateConfig{PetalAnnotateConfig::Tool::pen, {1.0, 0.25, 0.2, 1.0}, 4, true}},
        {Kind::output, OutputType(OutputType::OpenFinderPath{"~/Documents"})},
        {Kind::flow, PetalTarget::Flow{mixer.id, "/graphs/" + mixer.id.toString() + ".json", "Mixer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(TargetKindsUI::rawValue(c.kind)));
        EXPECT_EQ(PetalEntryTargets::defaultTarget(c.kind, mixer, graphs), c.target);
        PetalEntry chosen = mixer;
        PetalEntryTargets::applyTargetKind(chosen, c.kind, graphs);
        EXPECT_EQ(chosen.target, c.target);
        EXPECT_EQ(chosen.name, "Mixer");  // a name is kept
        if (c.kind != Kind::cursorHighlight && c.kind != Kind::zoomToCursor && c.kind != Kind::annotate) {
            EXPECT_EQ(chosen.symbolName, std::nullopt);  // only the screen tools bring a symbol
        }
        EXPECT_EQ(PetalEntryTargets::targetKind(chosen.target), c.kind);
    }

    const struct {
        OutputKindUI kind;
        OutputType action;
    } actions[] = {
        {OutputKindUI::openFinderPath, OutputType::OpenFinderPath{"~/Documents"}},
        {OutputKindUI::launchApp, OutputType::LaunchApp{"firefox-esr", "Firefox ESR"}},
        {OutputKindUI::key, OutputType::Key{}},
        {OutputKindUI::typeText, OutputType::TypeText{"", 5}},
    };
    for (const auto& a : actions) EXPECT_EQ(PetalEntryTargets::defaultOutput(a.kind), a.action);
}

TEST(PetalEntryTargetsTest, ApplicationsWithoutADefaultBrowserStartWithoutAnApplication)
{
    const test::FixedStartingApplications none(StartingApplications{});
    const PetalEntry mixer{.name = "Mixer", .target = PetalTarget::Folder{"~/Old"}};
    EXPECT_EQ(PetalEntryTargets::defaultTarget(Kind::application, mixer, graphs), PetalTarget(PetalTarget::Application{"", ""}));
    EXPECT_EQ(PetalEntryTargets::defaultOutput(OutputKindUI::launchApp), OutputType(OutputType::LaunchApp{"", ""}));
}

TEST(PetalEntryTargetsTest, ScreenToolsNameAnUnnamedEntryAndGiveASymbolWhereThereIsNone)
{
    const struct {
        Kind kind;
        std::string name;
        std::string symbol;
    } cases[] = {{Kind::cursorHighlight, "Cursor Highlight", "circle.dashed"},
                 {Kind::zoomToCursor, "Zoom to Cursor", "magnifyingglass"},
                 {Kind::annotate, "Annotate Screen", "pencil.and.outline"}};
    for (const auto& c : cases) {
        PetalEntry blank{.name = "", .target = PetalTarget::Folder{}};
        PetalEntryTargets::applyTargetKind(blank, c.kind, graphs);
        EXPECT_EQ(blank.name, c.name);
        EXPECT_EQ(blank.symbolName, c.symbol);

        PetalEntry own{.name = "  ", .symbolName = std::string(), .target = PetalTarget::Folder{}};
        PetalEntryTargets::applyTargetKind(own, c.kind, graphs);
        EXPECT_EQ(own.name, "  ");            // spaces are a name
        EXPECT_EQ(own.symbolName, "");        // an empty symbol is one
    }
    PetalEntry plain{.name = "", .target = PetalTarget::Folder{}};
    PetalEntryTargets::applyTargetKind(plain, Kind::clipboard, graphs);
    EXPECT_EQ(plain.name, "");
    EXPECT_EQ(plain.symbolName, std::nullopt);
}

}  // namespace
