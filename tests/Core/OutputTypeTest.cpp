#include "Core/ModifierFlags.h"
#include "Core/OutputType.h"

#include "TestJson.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

namespace {
const char* petalId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";
}

TEST(OutputType, EveryCaseRoundTripsInItsOwnKeyOrder)
{
    const Uuid petal = *Uuid::parse(petalId);
    struct Case {
        OutputType action;
        const char* json;
    };
    const Case cases[] = {
        {OutputType::Key{KeyCombo{1, ModifierFlags::command}}, R"({"type":"key","key":{"keyCode":1,"modifiers":1048576}})"},
        {OutputType::TypeText{"héllo 👋", 20}, R"({"type":"typeText","text":"héllo 👋","intervalMilliseconds":20})"},
        {OutputType::LaunchApp{"org.gnome.Terminal.desktop", "Terminal"},
         R"({"type":"launchApp","bundleIdentifier":"org.gnome.Terminal.desktop","appName":"Terminal"})"},
        {OutputType::OpenFinderPath{"/home/me/Music"}, R"({"type":"openFinderPath","finderPath":"/home/me/Music"})"},
        {OutputType::MouseClick{OutputType::MouseButton::middle}, R"({"type":"mouseClick","mouseButton":"middle"})"},
        {OutputType::MouseClickAtPosition{10.5, 20, OutputType::MouseButton::right, ModifierFlags::shift},
         R"({"type":"mouseClickAtPosition","mouseX":10.5,"mouseY":20.0,"mouseButton":"right","modifiers":131072})"},
        {OutputType::MouseMoveToPosition{1, 2}, R"({"type":"mouseMoveToPosition","mouseX":1.0,"mouseY":2.0})"},
        {OutputType::MidiCC{1, 7, 100}, R"({"type":"midiCC","midiChannel":1,"midiCCNumber":7,"midiCCValue":100})"},
        {OutputType::MidiCC{16, 7, std::nullopt}, R"({"type":"midiCC","midiChannel":16,"midiCCNumber":7})"},
        {OutputType::MidiNoteOn{1, 60, std::nullopt}, R"({"type":"midiNoteOn","midiChannel":1,"midiNote":60})"},
        {OutputType::MidiNoteOff{2, 61, 0}, R"({"type":"midiNoteOff","midiChannel":2,"midiNote":61,"midiVelocity":0})"},
        {OutputType::MidiScrollWheelToCC{3, 74, ModifierFlags::option},
         R"({"type":"midiScrollWheelToCC","midiChannel":3,"midiCCNumber":74,"modifiers":524288})"},
        {OutputType::RotateGestureToCC{2, 10, true},
         R"({"type":"rotateGestureToCC","midiChannel":2,"midiCCNumber":10,"inverted":true})"},
        {OutputType::ShowPetal{petal, PetalPresentationMode::latched, PetalCursorAnchor::mainDisplayCenter, false, true},
         R"({"type":"showPetal","petalID":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3","petalMode":"latched",)"
         R"("petalAnchor":"mainDisplayCenter","cancelExistingPetal":false,"allowNestedPetal":true})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode(c.action), c.json);
        EXPECT_EQ(decode<OutputType>(c.json), c.action) << c.json;
    }
}

TEST(OutputType, TypingIntervalIsLimitedWhenReadAndWritten)
{
    EXPECT_EQ(decode<OutputType>(R"({"type":"typeText"})"), (OutputType::TypeText{"", 5}));
    EXPECT_EQ(decode<OutputType>(R"({"type":"typeText","text":"a","intervalMilliseconds":250})"),
              (OutputType::TypeText{"a", 100}));
    EXPECT_EQ(decode<OutputType>(R"({"type":"typeText","text":"a","intervalMilliseconds":-7})"),
              (OutputType::TypeText{"a", 0}));
    EXPECT_EQ(decode<OutputType>(R"({"type":"typeText","intervalMilliseconds":null})"), (OutputType::TypeText{"", 5}));

    const OutputType slow = OutputType::TypeText{"a", 250};
    EXPECT_EQ(encode(slow), R"({"type":"typeText","text":"a","intervalMilliseconds":100})");
    EXPECT_EQ(slow.get<OutputType::TypeText>()->intervalMilliseconds, 250);
}

TEST(OutputType, OptionalMembersReadAsTheirDefaults)
{
    EXPECT_EQ(decode<OutputType>(R"({"type":"launchApp","bundleIdentifier":"x.desktop"})"),
              (OutputType::LaunchApp{"x.desktop", ""}));
    EXPECT_EQ(decode<OutputType>(R"({"type":"mouseClickAtPosition","mouseX":1,"mouseY":2,"mouseButton":"left"})"),
              (OutputType::MouseClickAtPosition{1, 2, OutputType::MouseButton::left, 0}));
    EXPECT_EQ(decode<OutputType>(R"({"type":"midiCC","midiChannel":1,"midiCCNumber":7,"midiCCValue":null})"),
              (OutputType::MidiCC{1, 7, std::nullopt}));
    EXPECT_EQ(decode<OutputType>(R"({"type":"rotateGestureToCC","midiChannel":2,"midiCCNumber":10})"),
              (OutputType::RotateGestureToCC{2, 10, false}));
    EXPECT_EQ(decode<OutputType>(R"({"type":"midiScrollWheelToCC","midiChannel":2,"midiCCNumber":10})"),
              (OutputType::MidiScrollWheelToCC{2, 10, 0}));
}

TEST(OutputType, ShowPetalReadDefaultsAndFullWrite)
{
    const std::string minimal = std::string(R"({"type":"showPetal","petalID":")") + "0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3\"}";
    const auto action = decode<OutputType>(minimal);
    const auto* show = action.get<OutputType::ShowPetal>();
    ASSERT_TRUE(show);
    EXPECT_EQ(show->petalID.toString(), petalId);
    EXPECT_EQ(show->mode, PetalPresentationMode::adaptive);
    EXPECT_EQ(show->anchor, PetalCursorAnchor::currentCursor);
    EXPECT_TRUE(show->cancelExisting);
    EXPECT_FALSE(show->allowNested);
    EXPECT_EQ(encode(action),
              std::string(R"({"type":"showPetal","petalID":")") + petalId
                  + R"(","petalMode":"adaptive","petalAnchor":"currentCursor","cancelExistingPetal":true,)"
                    R"("allowNestedPetal":false})");
}

TEST(OutputType, LegacyScrollActionReadsWithoutModifiers)
{
    const auto action =
        decode<OutputType>(R"({"type":"midiScrollToCC","midiChannel":1,"midiCCNumber":7,"modifiers":1048576})");
    EXPECT_EQ(action, (OutputType::MidiScrollWheelToCC{1, 7, 0}));
    EXPECT_EQ(encode(action), R"({"type":"midiScrollWheelToCC","midiChannel":1,"midiCCNumber":7,"modifiers":0})");
}

TEST(OutputType, BrokenObjectsFail)
{
    EXPECT_EQ(decodeFailure<OutputType>(R"({"type":"MidiCC","midiChannel":1,"midiCCNumber":7})"),
              "type: Unsupported output type: MidiCC");
    for (const char* text : {
             R"({"midiChannel":1})",
             R"({"type":"launchApp","appName":"x"})",
             R"({"type":"key"})",
             R"({"type":"mouseClick","mouseButton":"Left"})",
             R"({"type":"midiCC","midiChannel":256,"midiCCNumber":7})",
             R"({"type":"midiCC","midiChannel":1,"midiCCNumber":7,"midiCCValue":-1})",
             R"({"type":"mouseClickAtPosition","mouseX":1,"mouseY":2,"mouseButton":"left","modifiers":-1})",
             R"({"type":"showPetal","petalID":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3","petalMode":"Latched"})",
             R"({"type":"showPetal","petalID":"0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3","petalAnchor":"CurrentCursor"})",
             R"({"type":"showPetal","petalID":"{0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3}"})",
             R"({"type":"showPetal"})",
             R"({"type":"openFinderPath","finderPath":7})",
         }) {
        EXPECT_NE(decodeFailure<OutputType>(text), "") << text;
    }
}

TEST(OutputType, EqualityAndHashCoverEveryField)
{
    const OutputType a = OutputType::MouseClickAtPosition{5, 5, OutputType::MouseButton::left, 0};
    const OutputType b = OutputType::MouseClickAtPosition{5, 5, OutputType::MouseButton::left, ModifierFlags::command};
    EXPECT_NE(a, b);
    EXPECT_NE(OutputType(OutputType::MidiNoteOn{1, 60, std::nullopt}), OutputType(OutputType::MidiNoteOn{1, 60, 0}));
    EXPECT_NE(OutputType(OutputType::MidiNoteOn{1, 60, 1}), OutputType(OutputType::MidiNoteOff{1, 60, 1}));

    std::unordered_set<OutputType> set{a, b, a, OutputType::MidiNoteOn{1, 60, std::nullopt}};
    EXPECT_EQ(set.size(), 3u);
}

TEST(OutputType, PresentationEnumsParseExactly)
{
    EXPECT_EQ(PetalCursorAnchors::fromRawValue("currentCursor"), PetalCursorAnchor::currentCursor);
    EXPECT_FALSE(PetalCursorAnchors::fromRawValue("CurrentCursor"));
    EXPECT_FALSE(PetalCursorAnchors::fromRawValue("currentCursor "));
    EXPECT_FALSE(PetalPresentationModes::fromRawValue("Adaptive"));
    EXPECT_EQ(PetalPresentationModes::displayName(PetalPresentationModes::allCases().front()), "Follow Trigger");
    EXPECT_EQ(PetalPresentationModes::displayName(PetalPresentationModes::allCases().back()), "Sticky");
    EXPECT_EQ(OutputType::parseMouseButton("middle"), OutputType::MouseButton::middle);
    EXPECT_FALSE(OutputType::parseMouseButton("Middle"));
}
