#include "UI/Library/NodeLibraryTemplates.h"

#include "Core/Json/JsonWriter.h"
#include "Engine/GraphEngine.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/ConsoleLog.h"
#include "Engine/EngineFixture.h"
#include "Support/FixedStartingApplications.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

struct TemplateCase {
    NodeTemplate which;
    const char* kindJson;  // the whole definition, name and payload included
    Point position;
};

const Uuid fixedPetal = *Uuid::parse("0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3");

#define NOTE_ON_60 R"({"type":"midi","midi":{"sourceID":0,"status":144,"data1":60}})"
#define SWIPE_DOWN R"({"type":"gesture","gesture":{"gestureType":"Swipe Down","modifiers":0}})"

const TemplateCase templateCases[] = {
    {NodeTemplate::midiTrigger, R"({"type":"trigger","trigger":{"trigger":)" NOTE_ON_60 R"(,"name":"MIDI Note 60"}})",
     {120, 180}},
    {NodeTemplate::gestureTrigger, R"({"type":"trigger","trigger":{"trigger":)" SWIPE_DOWN R"(,"name":"Swipe Down"}})",
     {100, 100}},
    {NodeTemplate::keyboardTrigger,
     R"({"type":"trigger","trigger":{"trigger":{"type":"keyboard","keyboard":{"keyCode":0,"modifiers":0}},"name":"Key A"}})",
     {120, 260}},
    {NodeTemplate::rightClickHoldTrigger,
     R"({"type":"trigger","trigger":{"trigger":{"type":"mouse","mouse":{"buttonNumber":1,"modifiers":0,"holdSeconds":0.7}},"name":"Right-Click Hold"}})",
     {120, 300}},
    {NodeTemplate::cycleTrigger,
     R"({"type":"cycleTrigger","cycleTrigger":{"trigger":)" NOTE_ON_60 R"(,"name":"Cycle Trigger","direction":"Forward"}})",
     {120, 140}},
    {NodeTemplate::sequenceTrigger,
     R"({"type":"sequenceTrigger","sequenceTrigger":{"trigger":)" SWIPE_DOWN R"(,"name":"Sequence Trigger","iterations":2,"repeatDelay":0.5}})",
     {140, 220}},
    {NodeTemplate::actionMidiCC,
     R"({"type":"action","action":{"output":{"type":"midiCC","midiChannel":1,"midiCCNumber":74},"name":"MIDI CC 74","midiDestinations":[]}})",
     {360, 340}},
    {NodeTemplate::actionNoteOn,
     R"({"type":"action","action":{"output":{"type":"midiNoteOn","midiChannel":1,"midiNote":60,"midiVelocity":100},"name":"Note On C4","midiDestinations":[]}})",
     {360, 400}},
    {NodeTemplate::actionKey,
     R"({"type":"action","action":{"output":{"type":"key","key":{"keyCode":0,"modifiers":0}},"name":"Key A","midiDestinations":[]}})",
     {360, 160}},
    {NodeTemplate::actionTypeText,
     R"({"type":"action","action":{"output":{"type":"typeText","text":"","intervalMilliseconds":5},"name":"Type Text","midiDestinations":[]}})",
     {360, 190}},
    {NodeTemplate::actionMouseClick,
     R"({"type":"action","action":{"output":{"type":"mouseClick","mouseButton":"left"},"name":"Click Left","midiDestinations":[]}})",
     {360, 220}},
    {NodeTemplate::actionMouseMove,
     R"({"type":"action","action":{"output":{"type":"mouseMoveToPosition","mouseX":400.0,"mouseY":300.0},"name":"Move Mouse","midiDestinations":[]}})",
     {360, 260}},
    {NodeTemplate::actionLaunchApp,
     R"({"type":"action","action":{"output":{"type":"launchApp","bundleIdentifier":"firefox-esr","appName":"Firefox ESR"},"name":"Launch Firefox ESR","midiDestinations":[]}})",
     {360, 100}},
    {NodeTemplate::actionOpenFinder,
     R"({"type":"action","action":{"output":{"type":"openFinderPath","finderPath":"~/Documents"},"name":"Open Documents","midiDestinations":[]}})",
     {360, 140}},
    {NodeTemplate::actionScrollToCC,
     R"({"type":"action","action":{"output":{"type":"midiScrollWheelToCC","midiChannel":1,"midiCCNumber":10,"modifiers":0},"name":"Scroll→CC 10","midiDestinations":[]}})",
     {360, 520}},
    {NodeTemplate::actionRotateToCC,
     R"({"type":"action","action":{"output":{"type":"rotateGestureToCC","midiChannel":1,"midiCCNumber":71,"inverted":false},"name":"Rotate→CC 71","midiDestinations":[]}})",
     {360, 580}},
    {NodeTemplate::actionShowPetal,
     R"({"type":"action","action":{"output":{"type":"showPetal","petalID":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3","petalMode":"adaptive","petalAnchor":"currentCursor","cancelExistingPetal":true,"allowNestedPetal":false},"name":"Show Petal","midiDestinations":[]}})",
     {360, 620}},
    {NodeTemplate::delay, R"({"type":"delay","delay":{"delaySeconds":0.5,"name":"Delay 0.5s"}})", {360, 640}},
    {NodeTemplate::label, R"({"type":"label","label":{"text":"Label","fontSize":16.0,"name":"Label"}})", {360, 700}},
};

TEST(NodeLibraryTemplatesTest, EveryTemplateBuildsItsKindNamePayloadAndPosition)
{
    const FixedStartingApplications desktop;  // "Launch App" starts with its web browser
    ASSERT_EQ(std::size(templateCases), allNodeTemplates.size());
    for (const auto& c : templateCases) {
        const GraphNode node = NodeLibraryTemplates::makeNode(c.which, fixedPetal);
        SCOPED_TRACE(c.kindJson);
        EXPECT_EQ(json::writeDocument(node.kind), c.kindJson);
        EXPECT_EQ(node.position, c.position);
        EXPECT_TRUE(node.enabled);
    }
}

TEST(NodeLibraryTemplatesTest, LaunchAppWithoutADefaultBrowserStartsWithoutAnApplication)
{
    const FixedStartingApplications none(StartingApplications{});
    EXPECT_EQ(json::writeDocument(NodeLibraryTemplates::makeNode(NodeTemplate::actionLaunchApp).kind),
              R"({"type":"action","action":{"output":{"type":"launchApp","bundleIdentifier":"","appName":""},"name":"Launch App","midiDestinations":[]}})");
}

TEST(NodeLibraryTemplatesTest, EveryNodeGetsAFreshId)
{
    const GraphNode a = NodeLibraryTemplates::makeNode(NodeTemplate::actionMidiCC);
    const GraphNode b = NodeLibraryTemplates::makeNode(NodeTemplate::actionMidiCC);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.position, b.position);
}

class NodeLibraryAppendTest : public EngineTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        petals.setDirectoryOverride(folder.filePath("Petals"));
        engine.setUndoManager(&undo);
        previousSink = ConsoleLog::setSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink(previousSink); }

    QTemporaryDir folder;
    PetalStore petals;
    UndoManager undo;
    ConsoleLog::Sink previousSink;
    std::vector<std::string> console;
};

TEST_F(NodeLibraryAppendTest, AppendsTheNodeLastAndUndoRemovesIt)
{
    GraphBuilder builder;
    builder.action("existing");
    engine.setGraph(builder.graph);
    undo.removeAllSteps();

    for (NodeTemplate which : allNodeTemplates) {
        const NodeID id = NodeLibraryTemplates::append(engine, which, petals);
        ASSERT_EQ(engine.graph().nodes.size(), 2u);
        EXPECT_EQ(engine.graph().nodes.back().id, id);
        EXPECT_EQ(engine.graph().nodes.back().position, NodeLibraryTemplates::makeNode(which).position);
        EXPECT_TRUE(engine.graph().connections.empty());
        EXPECT_EQ(engine.graph().name, "Test");

        ASSERT_TRUE(undo.canUndo());
        undo.undo();
        ASSERT_EQ(engine.graph().nodes.size(), 1u);
        EXPECT_EQ(engine.graph().nodes.front().kind.name(), "existing");
    }
}

TEST_F(NodeLibraryAppendTest, TheSameTemplateTwiceGivesTwoNodesOnTheSamePoint)
{
    const NodeID first = NodeLibraryTemplates::append(engine, NodeTemplate::delay, petals);
    const NodeID second = NodeLibraryTemplates::append(engine, NodeTemplate::delay, petals);
    ASSERT_EQ(engine.graph().nodes.size(), 2u);
    EXPECT_NE(first, second);
    EXPECT_EQ(engine.graph().nodes[0].position, engine.graph().nodes[1].position);
    EXPECT_EQ(engine.graph().nodes[1].id, second);
}

TEST_F(NodeLibraryAppendTest, ShowPetalNamesTheGlobalPetalItCreatesInAnEmptyFolder)
{
    NodeLibraryTemplates::append(engine, NodeTemplate::actionShowPetal, petals);
    const auto* action = engine.graph().nodes.back().kind.get<ActionDefinition>();
    ASSERT_NE(action, nullptr);
    const auto* show = action->output.get<OutputType::ShowPetal>();
    ASSERT_NE(show, nullptr);
    const auto global = petals.petalNamed("Global");
    ASSERT_TRUE(global.has_value());
    EXPECT_EQ(show->petalID, global->id);
    EXPECT_TRUE(console.empty());
}

TEST_F(NodeLibraryAppendTest, ShowPetalStillAddsTheNodeAndSaysWhyWhenNoPetalCanBeEnsured)
{
    // A plain file where the Petal folder should be: nothing can be created.
    QFile blocker(folder.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    petals.setDirectoryOverride(folder.filePath("blocked/Petals"));

    NodeLibraryTemplates::append(engine, NodeTemplate::actionShowPetal, petals);

    ASSERT_EQ(engine.graph().nodes.size(), 1u);
    const auto* show = engine.graph().nodes.back().kind.get<ActionDefinition>()->output.get<OutputType::ShowPetal>();
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(petals.contains(show->petalID));
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].rfind("\u274C Node library: failed to ensure the default Petal", 0), 0u) << console[0];
}

}  // namespace
}  // namespace vantrel::test
