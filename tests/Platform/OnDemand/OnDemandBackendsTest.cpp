// The backends the program installs at start-up but makes on first use: what
// the first use loads (a module and its libraries) waits until then, and
// once made they behave as the backend they stand for.
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/OnDemand/OnDemandGlobalInput.h"
#include "Platform/OnDemand/OnDemandInputPoster.h"
#include "Platform/OnDemand/OnDemandMidiInputSystem.h"
#include "Platform/OnDemand/OnDemandMidiOutputSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace vantrel;

namespace {

// Makes a `Backend` on request, counting the requests, and keeps a pointer
// to what it made so that a test can script it and read what it recorded.
template <class Backend>
struct CountingMaker {
    int made = 0;
    Backend* backend = nullptr;

    template <class Interface>
    typename MadeOnFirstUse<Interface>::Make maker()
    {
        return [this]() -> std::unique_ptr<Interface> {
            ++made;
            auto created = std::make_unique<Backend>();
            backend = created.get();
            return created;
        };
    }
};

struct RecordingListener : GlobalInputSource::Listener {
    std::vector<std::uint16_t> keys;
    std::vector<int> buttons;
    int motions = 0;
    void keyPressed(const GlobalInputSource::KeyPress& event) override { keys.push_back(event.keyCode); }
    void buttonPressed(const GlobalInputSource::ButtonPress& event) override { buttons.push_back(event.buttonNumber); }
    void pointerMoved() override { ++motions; }
};

TEST(OnDemandInputPoster, IsMadeOnItsFirstCallOnceAndPostsThroughWhatWasMade)
{
    CountingMaker<MemoryInputPoster> maker;
    OnDemandInputPoster poster(maker.maker<InputEventPoster>());
    EXPECT_FALSE(poster.isMade());
    EXPECT_EQ(maker.made, 0);

    // The trust check is a use like any other.
    EXPECT_TRUE(poster.isTrusted());
    ASSERT_EQ(maker.made, 1);
    maker.backend->trusted = false;
    maker.backend->sourceAvailable = false;
    EXPECT_FALSE(poster.isTrusted());
    EXPECT_FALSE(poster.eventSourceAvailable());

    const KeyEvent key{40, true, 0};
    EXPECT_TRUE(poster.postKey(key));
    EXPECT_TRUE(poster.postCharacter(QStringLiteral("é")));
    EXPECT_TRUE(poster.postMouseMove({3, 4}));
    ASSERT_EQ(maker.backend->events().size(), 3u);
    EXPECT_EQ(maker.backend->events().front(), MemoryInputPoster::Event(key));
    EXPECT_EQ(maker.made, 1);
}

TEST(OnDemandGlobalInput, IsMadeWhenTheFirstListenerComesAndHandsItsEventsOn)
{
    CountingMaker<MemoryGlobalInputSource> maker;
    OnDemandGlobalInput input(maker.maker<GlobalInputSource>());
    EXPECT_FALSE(input.isMade());

    RecordingListener keys;
    RecordingListener buttons;
    input.addListener(&keys, GlobalInputSource::keys);
    ASSERT_EQ(maker.made, 1);
    input.addListener(&buttons, GlobalInputSource::buttons);
    EXPECT_EQ(maker.made, 1);
    // The backend is asked for what the listeners want together, and no more.
    EXPECT_EQ(maker.backend->wantedInterests(), GlobalInputSource::keys | GlobalInputSource::buttons);

    maker.backend->injectKey({12, 0, false});
    maker.backend->injectButton({3, 0, false});
    maker.backend->injectPointerMotion();
    EXPECT_EQ(keys.keys, std::vector<std::uint16_t>{12});
    EXPECT_TRUE(keys.buttons.empty());
    EXPECT_EQ(buttons.buttons, std::vector<int>{3});
    EXPECT_TRUE(buttons.keys.empty());
    EXPECT_EQ(keys.motions + buttons.motions, 0);
    EXPECT_EQ(keys.listenedSource(), &input);

    // Key presses are watched only while someone listens for them.
    input.removeListener(&keys);
    EXPECT_EQ(maker.backend->wantedInterests(), GlobalInputSource::buttons);
    input.removeListener(&buttons);
    EXPECT_EQ(maker.backend->wantedInterests(), 0u);
    maker.backend->injectButton({3, 0, false});
    EXPECT_EQ(buttons.buttons.size(), 1u);
}

TEST(OnDemandGlobalInput, AnswersQuestionsFromWhatItMadeAndLetsItsListenersGoWhenItGoes)
{
    CountingMaker<MemoryGlobalInputSource> maker;
    RecordingListener listener;
    {
        OnDemandGlobalInput input(maker.maker<GlobalInputSource>());
        EXPECT_TRUE(input.isMonitoring());
        ASSERT_EQ(maker.made, 1);
        maker.backend->monitoring = false;
        maker.backend->keysMayBeWatched = false;
        maker.backend->modifiers = 0x20000;
        maker.backend->pointerOverOwn = true;
        EXPECT_FALSE(input.isMonitoring());
        EXPECT_FALSE(input.canMonitorKeys());
        EXPECT_EQ(input.heldModifiers(), 0x20000u);
        EXPECT_TRUE(input.pointerOverOwnWindow());
        input.addListener(&listener);
    }
    EXPECT_EQ(listener.listenedSource(), nullptr);
}

TEST(OnDemandMidiSystems, AreMadeOnTheirFirstCallAndPassMessagesBothWays)
{
    CountingMaker<MemoryMidiInputSystem> inputMaker;
    OnDemandMidiInputSystem input(inputMaker.maker<MidiInputSystem>());
    EXPECT_FALSE(input.isMade());
    EXPECT_EQ(input.createClient("Vantrel"), 0);
    ASSERT_TRUE(input.isMade());
    std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> received;
    EXPECT_EQ(input.createInputPort("in", [&](std::int32_t id, std::vector<std::uint8_t> packet) {
        received.emplace_back(id, std::move(packet));
    }), 0);
    inputMaker.backend->listedSources = {MidiSource{7, "Keys", 1234}};
    ASSERT_EQ(input.sources().size(), 1u);
    EXPECT_EQ(input.connect(7, 1234), 0);
    inputMaker.backend->deliver(7, {0x90, 60, 100});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, 1234);
    EXPECT_EQ(received[0].second, (std::vector<std::uint8_t>{0x90, 60, 100}));
    input.disconnect(7);
    EXPECT_TRUE(inputMaker.backend->connected.empty());
    EXPECT_EQ(inputMaker.made, 1);

    CountingMaker<MemoryMidiOutputSystem> outputMaker;
    OnDemandMidiOutputSystem output(outputMaker.maker<MidiOutputSystem>());
    EXPECT_FALSE(output.isMade());
    EXPECT_EQ(output.createClient("Vantrel"), 0);
    ASSERT_TRUE(output.isMade());
    outputMaker.backend->externalDestinations = {MidiDestination{5, "Synth"}};
    EXPECT_EQ(output.createOutputPort("out"), 0);
    const std::vector<std::uint8_t> note{0x90, 62, 90};
    EXPECT_EQ(output.send(5, note), 0);
    ASSERT_EQ(outputMaker.backend->sent.size(), 1u);
    EXPECT_EQ(outputMaker.backend->sent[0].endpoint, 5u);
    EXPECT_EQ(outputMaker.backend->sent[0].bytes, note);
    std::vector<std::vector<std::uint8_t>> echoed;
    const MidiEndpointResult destination = output.createVirtualDestination(
        "Vantrel in", [&](const std::vector<std::uint8_t>& message) { echoed.push_back(message); });
    EXPECT_EQ(destination.status, 0);
    outputMaker.backend->injectIntoVirtualDestination(note);
    EXPECT_EQ(echoed, std::vector<std::vector<std::uint8_t>>{note});
    EXPECT_EQ(outputMaker.made, 1);
}

TEST(MadeOnFirstUse, AMakerThatMakesNothingIsAnErrorNotACrash)
{
    MadeOnFirstUse<InputEventPoster> nothing([] { return std::unique_ptr<InputEventPoster>(); });
    EXPECT_THROW(nothing.get(), std::logic_error);
}

}  // namespace
