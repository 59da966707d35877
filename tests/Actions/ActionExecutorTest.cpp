#include "Actions/ActionExecutor.h"

#include "Actions/MidiSender.h"
#include "Actions/PetalRuntime.h"
#include "ActionTestSupport.h"
#include "Core/ModifierFlags.h"
#include "Platform/MidiEndpointId.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <limits>

using namespace vantrel;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

namespace {

class ActionExecutorTest : public test::ActionTest {
protected:
    void SetUp() override
    {
        test::ActionTest::SetUp();
        midi().externalDestinations = {{synth, "Synth"}};
        MidiSender::shared().refreshDestinations();
        midi().sent.clear();
        midi().published.clear();
    }

    // What reached the synthesizer.
    std::vector<Bytes> synthBytes() const
    {
        std::vector<Bytes> out;
        for (const auto& message : midi().sent)
            if (message.endpoint == synth) out.push_back(message.bytes);
        return out;
    }

    static constexpr std::uint32_t synth = 4242;
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    static constexpr double infinity = std::numeric_limits<double>::infinity();
};

TEST_F(ActionExecutorTest, MidiDataValueRules)
{
    using O = OutputType;
    struct Case {
        const char* name;
        OutputType action;
        std::uint8_t value;
        std::optional<double> magnitude;
        Bytes sent;  // empty: nothing sent
    };
    const Case cases[] = {
        {"cc without value, half magnitude", O::MidiCC{1, 7, std::nullopt}, 0, 700.0, {0xB0, 7, 63}},
        {"cc without value or magnitude", O::MidiCC{1, 7, std::nullopt}, 0, std::nullopt, {0xB0, 7, 64}},
        {"cc ignores the input's value", O::MidiCC{1, 7, std::nullopt}, 100, std::nullopt, {0xB0, 7, 64}},
        {"stored value beats magnitude", O::MidiCC{1, 7, 100}, 0, 1400.0, {0xB0, 7, 100}},
        {"stored value above 127 is capped", O::MidiCC{1, 7, 200}, 0, std::nullopt, {0xB0, 7, 127}},
        {"note-on full magnitude", O::MidiNoteOn{1, 60, std::nullopt}, 0, 1400.0, {0x90, 60, 127}},
        {"note-on zero magnitude", O::MidiNoteOn{1, 60, std::nullopt}, 0, 0.0, {0x90, 60, 0}},
        {"note-on magnitude above range", O::MidiNoteOn{1, 60, std::nullopt}, 0, 2000.0, {0x90, 60, 127}},
        {"note-on negative magnitude", O::MidiNoteOn{1, 60, std::nullopt}, 0, -300.0, {0x90, 60, 0}},
        {"note-on NaN magnitude", O::MidiNoteOn{1, 60, std::nullopt}, 0, nan, {0x90, 60, 0}},
        {"note-on infinite magnitude", O::MidiNoteOn{1, 60, std::nullopt}, 0, infinity, {0x90, 60, 127}},
        {"note-on minus infinity", O::MidiNoteOn{1, 60, std::nullopt}, 0, -infinity, {0x90, 60, 0}},
        {"note-off ignores magnitude", O::MidiNoteOff{16, 60, std::nullopt}, 0, 1400.0, {0x8F, 60, 0}},
        {"note-off stored velocity", O::MidiNoteOff{1, 60, 33}, 0, std::nullopt, {0x80, 60, 33}},
        {"scroll carries the value", O::MidiScrollWheelToCC{2, 1, ModifierFlags::command}, 90, 5.0, {0xB1, 1, 90}},
        {"rotate carries the value", O::RotateGestureToCC{3, 4, true}, 10, std::nullopt, {0xB2, 4, 10}},
        {"scroll value above 127 is capped", O::MidiScrollWheelToCC{1, 1, 0}, 255, std::nullopt, {0xB0, 1, 127}},
        {"channel 0", O::MidiCC{0, 7, 1}, 0, std::nullopt, {}},
        {"channel 17", O::MidiCC{17, 7, 1}, 0, std::nullopt, {}},
        {"controller 128", O::MidiCC{1, 128, 1}, 0, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        midi().sent.clear();
        EXPECT_EQ(ActionExecutor::execute(c.action, {}, c.value, c.magnitude), std::nullopt) << c.name;
        if (c.sent.empty())
            EXPECT_TRUE(synthBytes().empty()) << c.name;
        else
            EXPECT_THAT(synthBytes(), ElementsAre(c.sent)) << c.name;
    }
}

TEST_F(ActionExecutorTest, EachMidiActionReplacesTheSelection)
{
    ActionExecutor::execute(OutputType::MidiCC{1, 1, 1}, {synth}, 0, std::nullopt);
    EXPECT_EQ(midi().sent.size(), 1u);

    // Even an action that sends nothing replaces the selection.
    ActionExecutor::execute(OutputType::MidiCC{0, 1, 1}, {777}, 0, std::nullopt);
    EXPECT_EQ(MidiSender::shared().selectedDestinations(), (std::set<std::uint32_t>{777}));

    midi().sent.clear();
    ActionExecutor::execute(OutputType::MidiCC{1, 1, 1}, {}, 0, std::nullopt);
    std::vector<std::uint32_t> reached;
    for (const auto& message : midi().sent) reached.push_back(message.endpoint);
    EXPECT_THAT(reached, ElementsAre(synth, MidiEndpointId::fromName("Vantrel Output")));
}

TEST_F(ActionExecutorTest, MouseMoveNeedsTrustAndPostsOneMove)
{
    input->trusted = false;
    EXPECT_EQ(ActionExecutor::execute(OutputType::MouseMoveToPosition{3, 4}, {}, 0, std::nullopt),
              ActionExecutionError::accessibilityPermissionDenied());
    EXPECT_TRUE(input->posted.empty());

    input->trusted = true;
    EXPECT_EQ(ActionExecutor::execute(OutputType::MouseMoveToPosition{3, 4}, {}, 0, std::nullopt), std::nullopt);
    EXPECT_THAT(input->events(), ElementsAre(MemoryInputPoster::Event{MemoryInputPoster::MoveEvent{{3, 4}}}));
    EXPECT_TRUE(clock().sleeps.empty());

    input->refuse = [](const MemoryInputPoster::Event&) { return true; };
    EXPECT_EQ(ActionExecutor::execute(OutputType::MouseMoveToPosition{3, 4}, {}, 0, std::nullopt),
              ActionExecutionError::eventCreationFailed("mouseMove"));
}

TEST_F(ActionExecutorTest, MouseActionsMapButtonsAndPositions)
{
    input->pointer = {5, 1000};
    ASSERT_EQ(ActionExecutor::execute(OutputType::MouseClick{OutputType::MouseButton::middle}, {}, 0, std::nullopt),
              std::nullopt);
    ASSERT_EQ(ActionExecutor::execute(
                  OutputType::MouseClickAtPosition{7, 8, OutputType::MouseButton::right, ModifierFlags::shift}, {}, 0,
                  std::nullopt),
              std::nullopt);
    const auto events = input->events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<MouseButtonEvent>(events[0]), (MouseButtonEvent{2, true, {5, 80}, 0}));
    EXPECT_EQ(std::get<MouseButtonEvent>(events[2]), (MouseButtonEvent{1, true, {7, 8}, ModifierFlags::shift}));
}

TEST_F(ActionExecutorTest, KeyAndTextGoToTheirSenders)
{
    EXPECT_EQ(ActionExecutor::execute(OutputType::Key{KeyCombo{8, ModifierFlags::command}}, {}, 0, std::nullopt),
              std::nullopt);
    EXPECT_EQ(ActionExecutor::execute(OutputType::TypeText{"ok", 0}, {}, 0, std::nullopt), std::nullopt);
    EXPECT_EQ(input->posted.size(), 6u);

    input->trusted = false;
    EXPECT_EQ(ActionExecutor::execute(OutputType::TypeText{"ok", 0}, {}, 0, std::nullopt),
              ActionExecutionError::accessibilityPermissionDenied());
}

class RecordingPetalRuntime final : public PetalRuntime {
public:
    std::optional<std::string> present(const PetalPresentationRequest& request) override
    {
        requests.push_back(request);
        return std::nullopt;
    }
    void handleTriggerEnded() override {}
    std::vector<PetalPresentationRequest> requests;
};

TEST_F(ActionExecutorTest, ShowPetalIsQueuedForALaterTurnOfTheEventLoop)
{
    RecordingPetalRuntime runtime;
    PetalRuntime::registerShared(&runtime);
    const Uuid petal = Uuid::random();
    const OutputType::ShowPetal show{petal, PetalPresentationMode::toggle, PetalCursorAnchor::mainDisplayCenter, false,
                                     true};

    EXPECT_EQ(ActionExecutor::execute(show, {}, 0, std::nullopt), std::nullopt);
    EXPECT_TRUE(runtime.requests.empty());
    QCoreApplication::processEvents();
    PetalRuntime::registerShared(nullptr);

    EXPECT_THAT(runtime.requests, ElementsAre(PetalPresentationRequest{petal, PetalPresentationMode::toggle,
                                                                       PetalCursorAnchor::mainDisplayCenter, false,
                                                                       true, true}));
}

TEST_F(ActionExecutorTest, ShowPetalWithoutRuntimeLogsThePresentFailure)
{
    QStringList warnings;
    static QStringList* sink = nullptr;
    sink = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { sink->append(message); });
    ActionExecutor::execute(OutputType::ShowPetal{}, {}, 0, std::nullopt);
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().startsWith("Petal present failed: ")) << warnings.front().toStdString();
}

}  // namespace
