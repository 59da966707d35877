#include "Actions/KeySender.h"

#include "ActionTestSupport.h"
#include "Core/ModifierFlags.h"

#include <gmock/gmock.h>

using namespace vantrel;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class KeySenderTest : public test::ActionTest {
protected:
    std::vector<KeyEvent> keys() const
    {
        std::vector<KeyEvent> out;
        for (const auto& event : input->events())
            if (const auto* key = std::get_if<KeyEvent>(&event)) out.push_back(*key);
        return out;
    }
};

constexpr std::uint64_t command = ModifierFlags::command;
constexpr std::uint64_t shift = ModifierFlags::shift;
constexpr std::uint64_t control = ModifierFlags::control;
constexpr std::uint64_t option = ModifierFlags::option;

TEST_F(KeySenderTest, CommandCPostsModifierAroundKeyWithPauses)
{
    EXPECT_EQ(KeySender::fire({8, command}), std::nullopt);
    EXPECT_THAT(keys(), ElementsAre(KeyEvent{55, true, command}, KeyEvent{8, true, command},
                                    KeyEvent{8, false, command}, KeyEvent{55, false, 0}));
    EXPECT_THAT(clock().sleeps, ElementsAre(8ms, 30ms, 8ms, 8ms, 10ms));
    EXPECT_THAT(console.lines, ElementsAre("🎹 KeySender: Sending key combo - Code: 8, Modifiers: 1048576",
                                           "✅ KeySender: Key combo sent successfully"));
}

TEST_F(KeySenderTest, ModifiersGoDownInFixedOrderAndComeUpReversed)
{
    ASSERT_EQ(KeySender::fire({40, control | option | shift | command}), std::nullopt);
    std::vector<std::pair<std::uint16_t, bool>> sequence;
    for (const KeyEvent& key : keys()) sequence.emplace_back(key.keyCode, key.down);
    EXPECT_THAT(sequence, ElementsAre(std::pair<std::uint16_t, bool>{59, true}, std::pair<std::uint16_t, bool>{58, true},
                                      std::pair<std::uint16_t, bool>{56, true}, std::pair<std::uint16_t, bool>{55, true},
                                      std::pair<std::uint16_t, bool>{40, true}, std::pair<std::uint16_t, bool>{40, false},
                                      std::pair<std::uint16_t, bool>{55, false}, std::pair<std::uint16_t, bool>{56, false},
                                      std::pair<std::uint16_t, bool>{58, false}, std::pair<std::uint16_t, bool>{59, false}));
}

TEST_F(KeySenderTest, EventFlagsKeepOnlyTheFourModifiersAndFunction)
{
    struct Case {
        std::uint64_t word;
        std::uint64_t flags;
        std::vector<std::uint16_t> codes;
    };
    const Case cases[] = {
        {0, 0, {}},
        {ModifierFlags::function, ModifierFlags::function, {}},
        {ModifierFlags::capsLock | shift, shift, {56}},
        {0x200000 | 0x400000 | 0xFFFF | command, command, {55}},
        {control | option | shift | command, control | option | shift | command, {59, 58, 56, 55}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeySender::eventFlags(c.word), c.flags) << c.word;
        EXPECT_EQ(KeySender::modifierKeyCodes(c.word), c.codes) << c.word;
    }
}

TEST_F(KeySenderTest, FunctionOnlyComboPressesNoModifierKeyButFlagsTheKey)
{
    ASSERT_EQ(KeySender::fire({122, ModifierFlags::function | ModifierFlags::capsLock}), std::nullopt);
    EXPECT_THAT(keys(), ElementsAre(KeyEvent{122, true, ModifierFlags::function},
                                    KeyEvent{122, false, ModifierFlags::function}));
}

TEST_F(KeySenderTest, WithoutTrustNothingIsPosted)
{
    input->trusted = false;
    EXPECT_EQ(KeySender::fire({8, command}), ActionExecutionError::accessibilityPermissionDenied());
    EXPECT_TRUE(input->posted.empty());
    EXPECT_THAT(console.lines, ElementsAre("❌ KeySender: Input cannot be sent: XTEST is not available"));
}

TEST_F(KeySenderTest, WithoutEventSourceFailsWithItsTag)
{
    input->sourceAvailable = false;
    EXPECT_EQ(KeySender::fire({8, command}), ActionExecutionError::eventCreationFailed("eventSource"));
    EXPECT_TRUE(input->posted.empty());
    EXPECT_EQ(console.lines.back(), "❌ KeySender: No X connection to send input through");
}

// A combination that fails midway lets go of every modifier it pressed.
TEST_F(KeySenderTest, FailureMidwayReleasesPressedModifiers)
{
    struct Case {
        const char* name;
        std::function<bool(const KeyEvent&)> refuse;
        const char* tag;
        const char* line;
        std::vector<KeyEvent> expected;
    };
    const std::uint64_t flags = shift | command;
    const Case cases[] = {
        {"second modifier down", [](const KeyEvent& e) { return e.keyCode == 55 && e.down; }, "modifierDown",
         "❌ KeySender: Failed to create modifier keyDown 55",
         {{56, true, flags}, {56, false, 0}}},
        {"key down", [](const KeyEvent& e) { return e.keyCode == 40 && e.down; }, "keyDown",
         "❌ KeySender: Failed to create key down event",
         {{56, true, flags}, {55, true, flags}, {55, false, 0}, {56, false, 0}}},
        {"key up", [](const KeyEvent& e) { return e.keyCode == 40 && !e.down; }, "keyUp",
         "❌ KeySender: Failed to create key up event",
         {{56, true, flags}, {55, true, flags}, {40, true, flags}, {55, false, 0}, {56, false, 0}}},
        {"first modifier up", [](const KeyEvent& e) { return e.keyCode == 55 && !e.down; }, "modifierUp",
         "❌ KeySender: Failed to create modifier keyUp 55",
         {{56, true, flags}, {55, true, flags}, {40, true, flags}, {40, false, flags}, {56, false, 0}}},
    };
    for (const Case& c : cases) {
        SetUp();
        input->refuse = [&c](const MemoryInputPoster::Event& event) {
            const auto* key = std::get_if<KeyEvent>(&event);
            return key && c.refuse(*key);
        };
        EXPECT_EQ(KeySender::fire({40, flags}), ActionExecutionError::eventCreationFailed(c.tag)) << c.name;
        EXPECT_EQ(keys(), c.expected) << c.name;
        EXPECT_EQ(console.lines.back(), c.line) << c.name;
    }
}

TEST_F(KeySenderTest, CombosStartAtLeastFiftyMillisecondsApart)
{
    ASSERT_EQ(KeySender::fire({0, 0}), std::nullopt);  // 48 ms of pauses
    ASSERT_EQ(KeySender::fire({1, 0}), std::nullopt);
    const auto& posted = input->posted;
    ASSERT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[2].at - posted[0].at, 50ms);
    EXPECT_EQ(clock().sleeps[3], 2ms);  // after 30 + 8 + 10 ms of the first
}

TEST_F(KeySenderTest, SpacingNeverWaitsLongerThanItsInterval)
{
    ASSERT_EQ(KeySender::fire({0, 0}), std::nullopt);
    clock().advance(1h);
    clock().sleeps.clear();
    ASSERT_EQ(KeySender::fire({1, 0}), std::nullopt);
    EXPECT_THAT(clock().sleeps, ElementsAre(30ms, 8ms, 10ms));
}

}  // namespace
