#include "Actions/MidiSender.h"
#include "Core/ModifierFlags.h"
#include "Engine/EngineFixture.h"
#include "Input/LiveInput.h"
#include "Input/MidiManager.h"
#include "Input/ScrollToCCMonitor.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Platform.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::test;

namespace {

constexpr std::uint16_t keyK = 40;

class LiveInputTest : public ::testing::Test {
protected:
    GraphEngineServices services()
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &actions;
        LiveInput::addServices(s);
        return s;
    }
    void TearDown() override
    {
        ScrollToCCMonitor::shared().stop();
        ScrollToCCMonitor::shared().updateActionNodes({});
        Platform::setInputPoster(nullptr);
        Platform::setGlobalInput(nullptr);
    }

    ManualScheduler scheduler;
    RecordingActionRunner actions{scheduler};
    MemoryGlobalInputSource source;
};

TEST_F(LiveInputTest, KeysButtonsAndScrollingReachTheLiveEngine)
{
    GraphEngine engine(true, services());
    GraphBuilder graph;
    const NodeID key = graph.trigger(KeyCombo{keyK, ModifierFlags::command});
    graph.connect(key, graph.action("key action"));
    MouseTrigger middle;
    middle.buttonNumber = 2;
    graph.connect(graph.trigger(middle), graph.action("button action"));
    graph.connect(graph.trigger(noteOn60), graph.action("scroll action", OutputType::MidiScrollWheelToCC{1, 7, 0}));
    engine.setGraph(graph.graph);

    LiveInput input(engine, source);
    input.start();
    source.injectKey({keyK, ModifierFlags::command, false});
    source.injectButton({2, 0, false});
    source.injectScroll({1.0, 0, false});
    source.injectScroll({1.0, 0, true});  // over our own window: left alone
    QCoreApplication::processEvents();

    ASSERT_EQ(actions.calls.size(), 3u) << testing::PrintToString(actions.names());
    EXPECT_EQ(actions.calls[0].name, "scroll action");  // streams run at once, triggers after the handler
    EXPECT_EQ(actions.calls[0].value, 66);
    EXPECT_EQ(actions.calls[1].name, "key action");
    EXPECT_EQ(actions.calls[2].name, "button action");
}

TEST_F(LiveInputTest, GesturesReachTheEngineWithTheModifiersHeldOnTheDesktop)
{
    GraphEngine engine(true, services());
    GraphBuilder graph;
    graph.connect(graph.trigger(MagicMouseGesture{MagicMouseGestureType::swipeLeft, ModifierFlags::option, {}, {}}),
                  graph.action("gesture action"));
    engine.setGraph(graph.graph);
    LiveInput input(engine, source, {}, scheduler);
    input.start();

    source.modifiers = ModifierFlags::option;
    input.gestures().processSwipeEvent(TouchpadGestureSource::Phase::began, 0, 0);
    input.gestures().processSwipeEvent(TouchpadGestureSource::Phase::ended, -1, 0);
    scheduler.advance(0.01);
    QCoreApplication::processEvents();
    EXPECT_EQ(actions.names(), std::vector<std::string>{"gesture action"});
}

TEST_F(LiveInputTest, MidiFromEverySourceReachesTheLiveEngineOnce)
{
    auto& midi = dynamic_cast<MemoryMidiInputSystem&>(Platform::midiInput());
    midi.listedSources = {{7, std::string("Keys"), 0}};
    MidiManager::shared().refreshSources();

    GraphEngine engine(true, services());
    GraphBuilder graph;
    graph.connect(graph.trigger(noteOn60), graph.action("note action"));
    engine.setGraph(graph.graph);
    LiveInput input(engine, source);
    input.start();
    input.start();
    EXPECT_EQ(midi.connected, std::set<std::uint32_t>{7});

    midi.deliver(7, {0x90, 60, 100});
    QCoreApplication::processEvents();
    ASSERT_EQ(actions.names(), std::vector<std::string>{"note action"});
    EXPECT_EQ(actions.calls[0].value, 100);
    MidiManager::shared().disconnectAllSources();
}

TEST_F(LiveInputTest, MidiOutputWaitsForItsFirstUse)
{
    // Each test runs in a process of its own: nothing has used MIDI output yet.
    auto& output = dynamic_cast<MemoryMidiOutputSystem&>(Platform::midiOutput());
    auto& midi = dynamic_cast<MemoryMidiInputSystem&>(Platform::midiInput());
    GraphEngine engine(true, services());
    LiveInput input(engine, source);
    input.start();
    EXPECT_EQ(MidiSender::existing(), nullptr);
    EXPECT_TRUE(output.createdNames.empty());  // no client, no virtual endpoints

    // The first use creates the client, its port and both endpoints; our own
    // virtual source is then never listened to.
    MidiSender& sender = MidiSender::shared();
    EXPECT_EQ(output.createdNames,
              (std::vector<std::string>{"VantrelOutput", "VantrelOutput", "Vantrel Output", "Vantrel Input"}));
    midi.listedSources = {{7, std::string("Keys"), 0}, {sender.virtualSource(), std::string("Ours"), 0}};
    MidiManager::shared().refreshSources();
    EXPECT_EQ(MidiManager::shared().sources(), std::vector<std::uint32_t>{7});
    MidiManager::shared().disconnectAllSources();
}

TEST_F(LiveInputTest, EngineProbesBothPermissionsAccessibilityFirst)
{
    auto poster = std::make_unique<MemoryInputPoster>();
    poster->trusted = false;
    Platform::setInputPoster(std::move(poster));
    auto global = std::make_unique<MemoryGlobalInputSource>();
    global->keysMayBeWatched = false;
    Platform::setGlobalInput(std::move(global));

    GraphEngine engine(true, services());
    const std::vector<SystemPermissionIssue> issues(engine.permissionIssues().begin(), engine.permissionIssues().end());
    EXPECT_EQ(issues, (std::vector{SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring}));

    Platform::setInputPoster(nullptr);
    Platform::setGlobalInput(nullptr);
    engine.refreshSystemPermissions();
    EXPECT_TRUE(engine.permissionIssues().empty());
}

}  // namespace
