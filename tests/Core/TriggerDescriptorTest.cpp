#include "Core/GestureMessage.h"
#include "Core/ModifierFlags.h"
#include "Core/ModifierNames.h"
#include "Core/TriggerDescriptor.h"

#include "TestJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

TEST(MidiDescriptor, WritesBothNamesOfEachBound)
{
    const MidiDescriptor note{0, 144, 60, 1, 127};
    EXPECT_EQ(encode(TriggerDescriptor(note)),
              R"({"type":"midi","midi":{"sourceID":0,"status":144,"data1":60,"valueMin":1,"velocityMin":1,)"
              R"("valueMax":127,"velocityMax":127}})");
    EXPECT_EQ(encode(MidiDescriptor{0, 176, 7}), R"({"sourceID":0,"status":176,"data1":7})");
}

TEST(MidiDescriptor, ReadsTheValueNameBeforeTheVelocityAlias)
{
    struct Case {
        const char* json;
        std::optional<std::uint8_t> min, max;
    };
    for (const auto& c : {
             Case{R"({"sourceID":0,"status":144,"data1":60,"velocityMin":1})", 1, std::nullopt},
             Case{R"({"sourceID":0,"status":144,"data1":60,"velocityMin":10,"valueMin":20})", 20, std::nullopt},
             Case{R"({"sourceID":0,"status":144,"data1":60,"velocityMax":100})", std::nullopt, 100},
             Case{R"({"sourceID":0,"status":144,"data1":60,"valueMin":null,"velocityMin":3})", 3, std::nullopt},
         }) {
        const auto descriptor = decode<MidiDescriptor>(c.json);
        EXPECT_EQ(descriptor.valueMin, c.min) << c.json;
        EXPECT_EQ(descriptor.valueMax, c.max) << c.json;
    }
    const auto onlyMax = decode<MidiDescriptor>(R"({"sourceID":0,"status":144,"data1":60,"velocityMax":100})");
    EXPECT_EQ(encode(onlyMax), R"({"sourceID":0,"status":144,"data1":60,"valueMax":100,"velocityMax":100})");
    EXPECT_EQ(onlyMax.velocityMax(), onlyMax.valueMax);
}

TEST(MidiDescriptor, RangeIsInclusive)
{
    const MidiDescriptor bounded{0, 144, 60, 20, 100};
    EXPECT_TRUE(bounded.matches(20));
    EXPECT_TRUE(bounded.matches(100));
    EXPECT_FALSE(bounded.matches(19));
    EXPECT_FALSE(bounded.matches(101));
    EXPECT_TRUE((MidiDescriptor{0, 144, 60, 20, std::nullopt}).matches(127));
    EXPECT_TRUE((MidiDescriptor{0, 144, 60}).matches(0));
}

TEST(MidiDescriptor, AnySourceIsAMatchingRuleNotEquality)
{
    EXPECT_NE((MidiDescriptor{0, 144, 60}), (MidiDescriptor{5, 144, 60}));
    EXPECT_NE((MidiDescriptor{0, 144, 60}), (MidiDescriptor{0, 144, 60, 0, std::nullopt}));
}

TEST(KeyCombo, DisplayStringNamesModifiersAsLinuxDoesInOneOrder)
{
    using namespace ModifierFlags;
    struct Case {
        std::uint16_t keyCode;
        std::uint64_t modifiers;
        const char* text;
    };
    for (const auto& c : {
             Case{1, command | shift, "Ctrl+Shift+S"},
             Case{96, control | option, "Alt+Super+F5"},
             Case{38, option | command, "Ctrl+Alt+J"},
             Case{10, 0, "<"},
             Case{50, 0, "`"},
             Case{76, 0, "Num Enter"},
             Case{0, command | shift | option | control, "Ctrl+Shift+Alt+Super+A"},
             Case{0, command | shift | option | control | capsLock, "Ctrl+Shift+Alt+Super+A"},
             Case{123, function | numericPad, "Left"},  // the arrow keys' own bits name nothing
             Case{123, command | function | numericPad, "Ctrl+Left"},
             Case{42, 0, "\\"},
             Case{36, 0, "Return"},
             Case{49, 0, "Space"},
             Case{126, 0, "Up"},
             Case{111, 0, "F12"},
             Case{115, 0, "Home"},
             Case{83, 0, "Num 1"},
             Case{200, 0, "Key code 200"},  // no key has this code
         }) {
        EXPECT_EQ((KeyCombo{c.keyCode, c.modifiers}).displayString(), c.text) << c.keyCode;
    }
    const std::uint64_t all = ModifierFlags::command | ModifierFlags::shift | ModifierFlags::option
        | ModifierFlags::control;
    EXPECT_NE((KeyCombo{0, all}), (KeyCombo{0, all | ModifierFlags::capsLock}));
}

TEST(ModifierNames, JoinedAndCombinationShareTheOrderCtrlShiftAltSuper)
{
    using namespace ModifierFlags;
    EXPECT_EQ(ModifierNames::joined(0), "");
    EXPECT_EQ(ModifierNames::joined(capsLock | function | 0xFF), "");
    EXPECT_EQ(ModifierNames::joined(control | shift), "Shift+Super");
    EXPECT_EQ(ModifierNames::joined(option | command), "Ctrl+Alt");
    EXPECT_EQ(ModifierNames::combination(command, "S"), "Ctrl+S");
    EXPECT_EQ(ModifierNames::combination(option, "G"), "Alt+G");
    EXPECT_EQ(ModifierNames::combination(0, "Key10"), "Key10");
}

TEST(KeyCombo, Json)
{
    const TriggerDescriptor commandA(KeyCombo{0, ModifierFlags::command});
    EXPECT_EQ(encode(commandA), R"({"type":"keyboard","keyboard":{"keyCode":0,"modifiers":1048576}})");
    EXPECT_EQ(decode<TriggerDescriptor>(encode(commandA)), commandA);
    EXPECT_NE(decodeFailure<KeyCombo>(R"({"keyCode":65536,"modifiers":0})"), "");
    EXPECT_NE(decodeFailure<KeyCombo>(R"({"keyCode":1,"modifiers":-1})"), "");
}

TEST(MouseTrigger, HoldTimeDefaultsAndClamping)
{
    const auto right = decode<TriggerDescriptor>(R"({"type":"mouse","mouse":{"buttonNumber":1,"modifiers":0}})");
    ASSERT_TRUE(right.mouse());
    EXPECT_EQ(right.mouse()->holdSeconds, 0);
    EXPECT_FALSE(right.mouse()->requiresHold());
    EXPECT_EQ(encode(right), R"({"type":"mouse","mouse":{"buttonNumber":1,"modifiers":0,"holdSeconds":0.0}})");

    const MouseTrigger longHold{1, 0, 3.0};
    EXPECT_EQ(decode<MouseTrigger>(encode(longHold)).holdSeconds, 3.0);
    EXPECT_EQ(longHold.clampedHoldSeconds(), 1.5);
    const MouseTrigger shortHold{1, 0, 0.05};
    EXPECT_EQ(shortHold.clampedHoldSeconds(), 0.1);
    EXPECT_TRUE(shortHold.requiresHold());
    EXPECT_EQ((MouseTrigger{1, 0, std::nan("")}).clampedHoldSeconds(), 0.1);
}

TEST(MouseTrigger, HoldTimeIsNotPartOfIdentity)
{
    const MouseTrigger a{1, 0, 0.5};
    const MouseTrigger b{1, 0, 1.0};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<MouseTrigger>{}(a), std::hash<MouseTrigger>{}(b));
    EXPECT_EQ(std::hash<TriggerDescriptor>{}(a), std::hash<TriggerDescriptor>{}(b));
    EXPECT_NE(TriggerDescriptor(a), TriggerDescriptor(MouseTrigger{2, 0, 0.5}));
}

TEST(MagicMouseGesture, TypesReadCaseSensitively)
{
    EXPECT_EQ(MagicMouseGestureTypes::allCases().size(), 20u);
    EXPECT_EQ(MagicMouseGestureTypes::pickerCases().size(), 16u);
    for (auto type : MagicMouseGestureTypes::allCases())
        EXPECT_EQ(MagicMouseGestureTypes::fromRawValue(MagicMouseGestureTypes::rawValue(type)), type);

    EXPECT_NE(decodeFailure<MagicMouseGesture>(R"({"gestureType":"Swipe left","modifiers":0})"), "");
    const auto scroll = decode<MagicMouseGesture>(R"({"gestureType":"1-Finger Scroll Up","modifiers":0})");
    EXPECT_EQ(scroll.gestureType, MagicMouseGestureType::oneFingerScrollUp);
}

TEST(MagicMouseGesture, MagnitudeRangeIsInclusive)
{
    const MagicMouseGesture bounded{MagicMouseGestureType::pinchIn, 0, 0.5, 2.0};
    EXPECT_TRUE(bounded.matches(0.5));
    EXPECT_TRUE(bounded.matches(2.0));
    EXPECT_FALSE(bounded.matches(2.01));
    EXPECT_TRUE((MagicMouseGesture{MagicMouseGestureType::pinchIn, 0, {}, {}}).matches(-1e9));
    EXPECT_EQ(decode<MagicMouseGesture>(encode(bounded)), bounded);
}

TEST(GestureMessage, VelocityMapsEveryMagnitudeIntoSevenBits)
{
    const auto velocity = [](double magnitude) {
        return GestureMessage{MagicMouseGesture{MagicMouseGestureType::rotateLeft, 0, {}, {}}, magnitude}.velocity();
    };
    EXPECT_EQ(velocity(700), 63);
    EXPECT_EQ(velocity(1400), 127);
    EXPECT_EQ(velocity(1e9), 127);
    EXPECT_EQ(velocity(-5), 0);
    EXPECT_EQ(velocity(std::nan("")), 0);
    EXPECT_EQ(velocity(std::numeric_limits<double>::infinity()), 127);
    EXPECT_EQ(velocity(-std::numeric_limits<double>::infinity()), 0);
}

TEST(TriggerDescriptor, BrokenObjectsFail)
{
    for (const char* text : {
             R"({"type":"midi","keyboard":{"keyCode":0,"modifiers":0}})",  // payload under the wrong key
             R"({"type":"Midi","midi":{"sourceID":0,"status":144,"data1":60}})",
             R"({"midi":{"sourceID":0,"status":144,"data1":60}})",
             R"({"type":"midi","midi":{"sourceID":0,"status":300,"data1":60}})",
             R"({"type":"midi","midi":{"sourceID":0,"status":144}})",
             R"({"type":"midi","midi":{"sourceID":4294967296,"status":144,"data1":1}})",
             R"({"type":"mouse","mouse":{"buttonNumber":"1","modifiers":0}})",
             R"({"type":"gesture","gesture":{"gestureType":"Swipe Left"}})",
         }) {
        EXPECT_NE(decodeFailure<TriggerDescriptor>(text), "") << text;
    }
}

TEST(TriggerDescriptor, EqualDescriptorsHashAlike)
{
    std::unordered_set<TriggerDescriptor> set;
    set.insert(MidiDescriptor{0, 144, 60});
    set.insert(MidiDescriptor{0, 144, 60});
    set.insert(KeyCombo{0, 0});
    set.insert(MagicMouseGesture{MagicMouseGestureType::swipeLeft, 0, {}, {}});
    EXPECT_EQ(set.size(), 3u);
}
