#include "EngineFixture.h"

#include "Actions/MidiEchoLedger.h"
#include "Actions/MidiSender.h"
#include "Engine/ExecutorActionRunner.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Platform.h"

using namespace vantrel;
using namespace vantrel::test;

namespace {

// The engine with real MIDI output on the in-memory MIDI system. What reaches
// our own virtual destination comes back the way the MIDI input hands it on:
// queued to the main thread, with its echo cause looked up.
class MidiEchoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        midi = dynamic_cast<MemoryMidiOutputSystem*>(&Platform::midiOutput());
        ASSERT_NE(midi, nullptr);
        MidiSender::setVirtualInputHook([this](const std::vector<std::uint8_t>& bytes) {
            scheduler.schedule(0, nullptr, [this, bytes] {
                const auto echo = MidiEchoLedger::shared().takeEcho(bytes);
                engine->processTrigger(MidiDescriptor{0, bytes[0], bytes[1]}, bytes[2],
                                       echo.value_or(std::vector<NodeID>{}));
            });
        });
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &ExecutorActionRunner::shared();
        engine = std::make_unique<GraphEngine>(true, s);
    }
    void TearDown() override { MidiSender::setVirtualInputHook({}); }

    // Runs what the message set off, bounded so that a loop fails rather than hangs.
    void settle()
    {
        for (int round = 0; round < 100; ++round)
            if (scheduler.runPendingAtMost(1) == 0) return;
        FAIL() << "MIDI kept feeding itself";
    }

    std::size_t sentCount(std::uint8_t controller) const
    {
        std::size_t n = 0;
        for (const auto& m : midi->sent)
            if (m.endpoint == MidiSender::shared().virtualDestination() && m.bytes[1] == controller) ++n;
        return n;
    }

    static GraphNode ccTrigger(std::uint8_t cc) { return GraphNode(TriggerDefinition{MidiDescriptor{0, 0xB0, cc}, "in"}, {}); }
    static GraphNode ccAction(std::uint8_t cc)
    {
        return GraphNode(ActionDefinition{OutputType::MidiCC{1, cc, std::nullopt}, "out", {}}, {});
    }

    ManualScheduler scheduler;
    MemoryMidiOutputSystem* midi = nullptr;
    std::unique_ptr<GraphEngine> engine;
};

}  // namespace

TEST_F(MidiEchoTest, AChainDoesNotRefireItselfThroughItsOwnEcho)
{
    Graph graph("Echo");
    const GraphNode in = ccTrigger(7), out = ccAction(7);
    graph.nodes = {in, out};
    graph.connections.emplace_back(in.id, out.id);
    engine->setGraph(graph);
    MidiSender::shared();  // our virtual destination exists
    midi->sent.clear();

    for (int message = 1; message <= 3; ++message) {
        engine->processTrigger(MidiDescriptor{5, 0xB0, 7}, 100);  // from outside
        settle();
        EXPECT_EQ(sentCount(7), static_cast<std::size_t>(message));
    }
}

TEST_F(MidiEchoTest, EchoesStillFireOtherChainsButLoopsEnd)
{
    // A: CC 7 in -> CC 8 out; B: CC 8 in -> CC 7 out. Each runs once.
    Graph graph("Loop");
    const GraphNode inA = ccTrigger(7), outA = ccAction(8), inB = ccTrigger(8), outB = ccAction(7);
    graph.nodes = {inA, outA, inB, outB};
    graph.connections.emplace_back(inA.id, outA.id);
    graph.connections.emplace_back(inB.id, outB.id);
    engine->setGraph(graph);
    MidiSender::shared();
    midi->sent.clear();

    engine->processTrigger(MidiDescriptor{5, 0xB0, 7}, 100);
    settle();
    EXPECT_EQ(sentCount(8), 1u);
    EXPECT_EQ(sentCount(7), 1u);
}

TEST_F(MidiEchoTest, OtherProgramsSendingToOurDestinationFireEverything)
{
    Graph graph("Listen");
    const GraphNode in = ccTrigger(7), out = ccAction(9);
    graph.nodes = {in, out};
    graph.connections.emplace_back(in.id, out.id);
    engine->setGraph(graph);
    MidiSender::shared();
    midi->sent.clear();

    midi->injectIntoVirtualDestination({0xB0, 7, 1});
    settle();
    EXPECT_EQ(sentCount(9), 1u);
}
