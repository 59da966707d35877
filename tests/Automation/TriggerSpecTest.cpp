#include "Automation/TriggerSpec.h"

#include "Automation/GraphAutomationError.h"
#include "AutomationTestSupport.h"
#include "Core/MagicMouseGestureType.h"
#include "Core/ModifierFlags.h"

#include <gmock/gmock.h>

using namespace vantrel;
using test::errorOf;
using test::read;
using test::readFailure;
using testing::HasSubstr;

namespace {

TriggerDescriptor converted(const std::string& text) { return read<TriggerSpec>(text).descriptor(); }

struct ConversionCase {
    const char* json;
    TriggerDescriptor expected;
};

TEST(TriggerSpec, ReadsEachKindWithItsDefaultsAndConverts)
{
    const std::uint64_t commandShift = ModifierFlags::command | ModifierFlags::shift;
    const ConversionCase cases[] = {
        // Only the required keys: any source, no value bounds, no modifiers.
        {R"({"type": "midi", "status": 144, "data1": 60})", MidiDescriptor{0, 144, 60, std::nullopt, std::nullopt}},
        {R"({"type": "midi", "sourceID": -5, "status": 176, "data1": 7, "valueMin": 1, "valueMax": 127})",
         MidiDescriptor{-5, 176, 7, 1, 127}},
        // Null counts as absent for optional keys.
        {R"({"type": "midi", "status": 144, "data1": 60, "sourceID": null, "valueMin": null})",
         MidiDescriptor{0, 144, 60, std::nullopt, std::nullopt}},
        {R"({"type": "keyboard", "keyCode": 36})", KeyCombo{36, 0}},
        {R"({"type": "keyboard", "keyCode": 65535, "modifiers": 1179648})", KeyCombo{65535, commandShift}},
        // Keys of other kinds are ignored.
        {R"({"type": "keyboard", "keyCode": 1, "status": "not read", "buttonNumber": []})", KeyCombo{1, 0}},
        {R"({"type": "mouse", "buttonNumber": 2})", MouseTrigger{2, 0, 0}},
        {R"({"type": "mouse", "buttonNumber": -1, "modifiers": 262144})", MouseTrigger{-1, ModifierFlags::control, 0}},
        {R"({"type": "gesture", "gestureType": "Pinch In"})",
         MagicMouseGesture{MagicMouseGestureType::pinchIn, 0, std::nullopt, std::nullopt}},
        {R"({"type": "gesture", "gestureType": "Rotate Right", "modifiers": 524288, "magnitudeMin": 0.5,
             "magnitudeMax": 2})",
         MagicMouseGesture{MagicMouseGestureType::rotateRight, ModifierFlags::option, 0.5, 2.0}},
    };
    for (const auto& c : cases) EXPECT_EQ(converted(c.json), c.expected) << c.json;
}

TEST(TriggerSpec, MouseHoldTimeIsKeptUnclampedOrZeroWhenAbsent)
{
    // The mouse trigger's equality leaves the hold time out, so it is checked on its own.
    EXPECT_EQ(converted(R"({"type": "mouse", "buttonNumber": 1})").mouse()->holdSeconds, 0);
    EXPECT_EQ(converted(R"({"type": "mouse", "buttonNumber": 1, "holdSeconds": 5})").mouse()->holdSeconds, 5);
    EXPECT_EQ(converted(R"({"type": "mouse", "buttonNumber": 1, "holdSeconds": 0.05})").mouse()->holdSeconds, 0.05);
}

TEST(TriggerSpec, EveryGestureDisplayNameConverts)
{
    for (const MagicMouseGestureType type : MagicMouseGestureTypes::allCases()) {
        const std::string name(MagicMouseGestureTypes::rawValue(type));
        const TriggerDescriptor descriptor = converted(R"({"type": "gesture", "gestureType": ")" + name + R"("})");
        ASSERT_NE(descriptor.gesture(), nullptr) << name;
        EXPECT_EQ(descriptor.gesture()->gestureType, type) << name;
    }
}

TEST(TriggerSpec, GestureNamesOutsideTheListFailToConvert)
{
    for (const char* name : {"pinch in", "pinchIn", "Pinch In ", "PINCH IN", ""}) {
        const TriggerSpec spec = read<TriggerSpec>(R"({"type": "gesture", "gestureType": ")" + std::string(name) + R"("})");
        const auto error = errorOf<GraphAutomationError>([&] { spec.descriptor(); });
        EXPECT_EQ(error.kind(), GraphAutomationError::Kind::invalidPatch) << name;
        EXPECT_EQ(error.detail(), "Unknown gesture type '" + std::string(name) + "'.");
        EXPECT_EQ(std::string(error.what()), "Invalid graph patch: Unknown gesture type '" + std::string(name) + "'.");
    }
}

TEST(TriggerSpec, ReadingFailsAtTheOffendingKey)
{
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"status": 144, "data1": 60})", "type"},
        {R"({"type": "Midi", "status": 144, "data1": 60})", "type"},
        {R"({"type": "touch"})", "type"},
        {R"({"type": 3})", "type"},
        {R"({"type": "midi", "status": 144})", "data1"},
        {R"({"type": "midi", "status": 144, "data1": null})", "data1"},
        {R"({"type": "midi", "status": 256, "data1": 60})", "status"},
        {R"({"type": "midi", "status": 144, "data1": 60, "valueMax": -1})", "valueMax"},
        {R"({"type": "midi", "status": 144, "data1": 60, "sourceID": 2147483648})", "sourceID"},
        {R"({"type": "keyboard", "keyCode": 70000})", "keyCode"},
        {R"({"type": "keyboard", "keyCode": -1})", "keyCode"},
        {R"({"type": "keyboard", "keyCode": 1.5})", "keyCode"},
        {R"({"type": "keyboard", "keyCode": "36"})", "keyCode"},
        {R"({"type": "keyboard", "keyCode": 36, "modifiers": -1})", "modifiers"},
        {R"({"type": "mouse"})", "buttonNumber"},
        {R"({"type": "mouse", "buttonNumber": 1, "holdSeconds": "long"})", "holdSeconds"},
        {R"({"type": "gesture"})", "gestureType"},
        {R"({"type": "gesture", "gestureType": "Pinch In", "magnitudeMin": true})", "magnitudeMin"},
    };
    for (const auto& c : cases) EXPECT_THAT(readFailure<TriggerSpec>(c.json), HasSubstr(c.mentions)) << c.json;
}

}  // namespace
