#include "EngineFixture.h"

#include "Engine/ChainAnalysis.h"

#include <cmath>
#include <limits>

using namespace vantrel;
using namespace vantrel::test;
using Names = std::vector<std::string>;

namespace {

// (name, seconds after the first action) of every call.
std::vector<std::pair<std::string, double>> timeline(const RecordingActionRunner& actions)
{
    std::vector<std::pair<std::string, double>> out;
    if (actions.calls.empty()) return out;
    const double start = actions.calls.front().time;
    for (const auto& c : actions.calls) out.emplace_back(c.name, std::round((c.time - start) * 1000) / 1000);
    return out;
}

using Timeline = std::vector<std::pair<std::string, double>>;

}  // namespace

TEST_F(EngineTest, ChainRunsDepthFirstAndDelaysTheRest)
{
    GraphBuilder g;
    const NodeID t = g.trigger(noteOn60);
    const NodeID a = g.action("A"), e = g.action("E"), b = g.action("B");
    const NodeID d = g.delay(0.5);
    g.connect(t, a);
    g.connect(t, e);
    g.connect(a, d);
    g.connect(d, b);
    engine.setGraph(g.graph);

    fire();
    EXPECT_EQ(actions.names(), (Names{"A", "E"}));
    EXPECT_EQ(engine.firedActionNodes(), (std::unordered_set<NodeID>{a, e}));
    scheduler.advance(0.5);
    EXPECT_EQ(timeline(actions), (Timeline{{"A", 0}, {"E", 0}, {"B", 0.5}}));
}

TEST_F(EngineTest, ChainShapes)
{
    struct Case {
        const char* what;
        std::function<void(GraphBuilder&, const NodeID& trigger)> build;
        Timeline expected;
    };
    const Case cases[] = {
        {"disabled action stops its branch",
         [](GraphBuilder& g, const NodeID& t) {
             const NodeID a = g.action("A", OutputType::MouseClick{}, false);
             g.connect(t, a);
             g.connect(a, g.action("B"));
         },
         {}},
        {"two connections run twice",
         [](GraphBuilder& g, const NodeID& t) {
             const NodeID a = g.action("A");
             g.connect(t, a);
             g.connect(t, a);
         },
         {{"A", 0}, {"A", 0}}},
        {"chains end at triggers and labels",
         [](GraphBuilder& g, const NodeID& t) {
             const NodeID other = g.trigger(KeyCombo{1, 0}, "Other");
             const NodeID label = g.add(LabelDefinition());
             g.connect(t, other);
             g.connect(t, label);
             g.connect(other, g.action("behind trigger"));
             g.connect(label, g.action("behind label"));
         },
         {}},
        {"two delays add up",
         [](GraphBuilder& g, const NodeID& t) {
             const NodeID a = g.action("A"), d1 = g.delay(0.5), d2 = g.delay(1.0);
             g.connect(t, a);
             g.connect(a, d1);
             g.connect(d1, d2);
             g.connect(d2, g.action("B"));
         },
         {{"A", 0}, {"B", 1.5}}},
        {"a loop without a delay stops where it comes back",
         [](GraphBuilder& g, const NodeID& t) {
             const NodeID a = g.action("A"), b = g.action("B");
             g.connect(t, a);
             g.connect(a, b);
             g.connect(b, a);
         },
         {{"A", 0}, {"B", 0}}},
        {"a node reached on two paths runs on both",
         [](GraphBuilder& g, const NodeID& t) {
             const NodeID a = g.action("A"), b = g.action("B"), c = g.action("C");
             g.connect(t, a);
             g.connect(t, b);
             g.connect(a, c);
             g.connect(b, c);
         },
         {{"A", 0}, {"C", 0}, {"B", 0}, {"C", 0}}},
        {"delays that are not finite positive numbers do not wait",
         [](GraphBuilder& g, const NodeID& t) {
             const NodeID a = g.action("A");
             g.connect(t, a);
             for (double bad : {-3.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
                 const NodeID d = g.delay(bad);
                 g.connect(a, d);
                 g.connect(d, g.action("B"));
             }
         },
         {{"A", 0}, {"B", 0}, {"B", 0}, {"B", 0}}},
    };
    for (const auto& c : cases) {
        GraphBuilder g;
        const NodeID t = g.trigger(noteOn60);
        c.build(g, t);
        engine.setGraph(g.graph);
        actions.calls.clear();
        fire();
        scheduler.advance(5);
        EXPECT_EQ(timeline(actions), c.expected) << c.what;
    }
}

TEST_F(EngineTest, DelayWithoutSuccessorsStartsNoTask)
{
    GraphBuilder g;
    g.connect(g.trigger(noteOn60), g.delay(0.5));
    engine.setGraph(g.graph);
    fire();
    EXPECT_EQ(scheduler.pendingCount(), 1u);  // only the highlight
}

TEST_F(EngineTest, LoopThroughADelayRepeatsUntilTheDelayIsDisabled)
{
    GraphBuilder g;
    const NodeID t = g.trigger(noteOn60);
    const NodeID a = g.action("A");
    const NodeID d = g.delay(1.0);
    g.connect(t, a);
    g.connect(a, d);
    g.connect(d, a);
    engine.setGraph(g.graph);
    fire();
    scheduler.advance(3.5);
    EXPECT_EQ(actions.calls.size(), 4u);  // 0, 1, 2, 3

    Graph edited = engine.graph();
    for (auto& node : edited.nodes)
        if (node.id == d) node.enabled = false;
    engine.setGraph(edited);
    scheduler.advance(5);
    EXPECT_EQ(actions.calls.size(), 5u);  // the wait under way still ends with A
}

TEST_F(EngineTest, SequenceTimingExample)
{
    GraphBuilder g;
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 3, 0.2));
    const NodeID a = g.action("A"), b = g.action("B");
    const NodeID d = g.delay(1.0);
    g.connect(s, a);
    g.connect(a, d);
    g.connect(d, b);
    engine.setGraph(g.graph);

    fire();
    scheduler.runPending();
    EXPECT_TRUE(engine.runningSequenceNodeIDs().contains(s));
    scheduler.advance(2.39);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().contains(s));
    scheduler.advance(0.02);
    EXPECT_FALSE(engine.runningSequenceNodeIDs().contains(s));
    scheduler.advance(5);
    EXPECT_EQ(timeline(actions), (Timeline{{"A", 0}, {"B", 1.0}, {"A", 1.2}, {"B", 2.2}, {"A", 2.4}, {"B", 3.4}}));
}

TEST_F(EngineTest, SequenceRunCountsAndPauseFloors)
{
    struct Case {
        std::int64_t iterations;
        double repeatDelay;
        Timeline expected;
    };
    const Case cases[] = {
        {0, 0.5, {{"A", 0}}},
        {3, 0, {{"A", 0}, {"A", 0.1}, {"A", 0.2}}},
        {3, 0.05, {{"A", 0}, {"A", 0.1}, {"A", 0.2}}},
        {3, 0.3, {{"A", 0}, {"A", 0.3}, {"A", 0.6}}},
        {2, std::nan(""), {{"A", 0}, {"A", 0.1}}},
        {2, std::numeric_limits<double>::infinity(), {{"A", 0}, {"A", 0.1}}},
    };
    for (const auto& c : cases) {
        GraphBuilder g;
        SequenceTriggerDefinition definition(noteOn60, "S");
        definition.iterations = c.iterations;  // as a file may hold them
        definition.repeatDelay = c.repeatDelay;
        g.connect(g.add(definition), g.action("A"));
        engine.setGraph(g.graph);
        actions.calls.clear();
        scheduler.advance(1);  // past the debounce of the previous case
        fire();
        scheduler.advance(10);
        EXPECT_EQ(timeline(actions), c.expected) << c.iterations << " x " << c.repeatDelay;
    }
}

TEST_F(EngineTest, RetriggeringARunningSequenceStartsOver)
{
    GraphBuilder g;
    const TriggerDescriptor stop = KeyCombo{53, 0};
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 3, 1.0, std::nullopt, stop));
    g.connect(s, g.action("A"));
    engine.setGraph(g.graph);
    fire();
    scheduler.advance(1.5);  // runs at 0 and 1.0
    fire();
    scheduler.advance(0.01);
    EXPECT_EQ(actions.calls.size(), 3u);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().contains(s));
    engine.processTrigger(stop, 0);  // the cancel trigger stops the new run
    scheduler.advance(10);
    EXPECT_EQ(actions.calls.size(), 3u);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().empty());
}

TEST_F(EngineTest, SequencePicksUpConnectionsMadeDuringItsRun)
{
    GraphBuilder g;
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 2, 1.0));
    g.connect(s, g.action("A"));
    engine.setGraph(g.graph);
    fire();
    scheduler.advance(0.5);
    Graph edited = engine.graph();
    GraphNode late(ActionDefinition{OutputType::MouseClick{}, "Late", {}}, {});
    edited.connections.emplace_back(s, late.id);
    edited.nodes.push_back(late);
    engine.setGraph(edited);
    scheduler.advance(2);
    EXPECT_EQ(actions.names(), (Names{"A", "A", "Late"}));
}

TEST_F(EngineTest, CancellingAllSequencesEndsTheirRuns)
{
    GraphBuilder g;
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 5, 1.0));
    g.connect(s, g.action("A"));
    engine.setGraph(g.graph);
    fire();
    scheduler.advance(0.5);
    engine.cancelAllSequences();
    EXPECT_TRUE(engine.runningSequenceNodeIDs().empty());
    scheduler.advance(10);
    EXPECT_EQ(actions.calls.size(), 1u);
}

TEST_F(EngineTest, DeletingARunningSequenceNodeEndsItsRun)
{
    GraphBuilder g;
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 5, 1.0));
    g.connect(s, g.action("A"));
    engine.setGraph(g.graph);
    fire();
    scheduler.advance(0.5);
    Graph edited = engine.graph();
    std::erase_if(edited.nodes, [&s](const GraphNode& n) { return n.id == s; });
    engine.setGraph(edited);
    scheduler.advance(0.01);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().empty());
    scheduler.advance(10);
    EXPECT_EQ(actions.calls.size(), 1u);
}

TEST_F(EngineTest, DeniedAccessibilityRefreshesPermissionsAndTheChainGoesOn)
{
    GraphBuilder g;
    const NodeID t = g.trigger(noteOn60);
    g.connect(t, g.action("Key"));
    g.connect(t, g.action("After"));
    engine.setGraph(g.graph);
    actions.deniedName = "Key";
    missingPermissions = {SystemPermissionIssue::accessibility};
    fire();
    EXPECT_EQ(actions.names(), (Names{"Key", "After"}));
    EXPECT_EQ(engine.permissionIssues(), missingPermissions);
}

TEST(ChainAnalysis, MaxSequenceDurationFollowsTheLongestDelayPath)
{
    GraphBuilder g;
    const NodeID a = g.action("A"), b = g.action("B");
    const NodeID d1 = g.delay(1.0), d2 = g.delay(0.25), d3 = g.delay(2.0);
    g.connect(a, d1);
    g.connect(d1, b);
    g.connect(a, d2);
    g.connect(b, d3);
    g.connect(d3, a);  // back to the start: ends there
    std::unordered_set<NodeID> visited;
    const auto start = g.graph.nodes;
    std::vector<GraphNode> first{start[0]};
    EXPECT_DOUBLE_EQ(ChainAnalysis::maxSequenceDuration(GraphIndex(g.graph), first, visited), 3.0);
    EXPECT_TRUE(visited.empty());
}
