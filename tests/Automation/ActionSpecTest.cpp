#include "Automation/ActionSpec.h"

#include "Automation/GraphAutomationError.h"
#include "AutomationTestSupport.h"
#include "Core/ModifierFlags.h"

#include <QDir>

#include <gmock/gmock.h>

using namespace vantrel;
using test::errorOf;
using test::read;
using test::readFailure;
using testing::HasSubstr;

namespace {

using Button = OutputType::MouseButton;

OutputType converted(const std::string& text) { return read<ActionSpec>(text).output(); }

const Uuid somePetal = *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");

TEST(ActionSpec, ReadsEveryActionWithItsDefaultsAndConverts)
{
    const struct {
        const char* json;
        OutputType expected;
    } cases[] = {
        {R"({"type": "key", "keyCode": 36})", OutputType::Key{KeyCombo{36, 0}}},
        {R"({"type": "key", "keyCode": 1, "modifiers": 1048576})", OutputType::Key{KeyCombo{1, ModifierFlags::command}}},
        {R"({"type": "typeText"})", OutputType::TypeText{"", 5}},
        {R"({"type": "typeText", "text": "hé/llo", "intervalMilliseconds": 20})", OutputType::TypeText{"hé/llo", 20}},
        {R"({"type": "launchApp", "bundleIdentifier": "org.gnome.Nautilus"})",
         OutputType::LaunchApp{"org.gnome.Nautilus", ""}},
        {R"({"type": "launchApp", "bundleIdentifier": "firefox.desktop", "appName": "Firefox"})",
         OutputType::LaunchApp{"firefox.desktop", "Firefox"}},
        {R"({"type": "openFinderPath", "path": "/srv/shared folder"})", OutputType::OpenFinderPath{"/srv/shared folder"}},
        {R"({"type": "mouseClick", "button": "left"})", OutputType::MouseClick{Button::left}},
        {R"({"type": "mouseClick", "button": "middle"})", OutputType::MouseClick{Button::middle}},
        {R"({"type": "mouseClickAtPosition", "x": 10.5, "y": -3, "button": "right"})",
         OutputType::MouseClickAtPosition{10.5, -3, Button::right, 0}},
        {R"({"type": "mouseClickAtPosition", "x": 0, "y": 0, "button": "left", "modifiers": 131072})",
         OutputType::MouseClickAtPosition{0, 0, Button::left, ModifierFlags::shift}},
        {R"({"type": "mouseMoveToPosition", "x": 100, "y": 200.25})", OutputType::MouseMoveToPosition{100, 200.25}},
        {R"({"type": "midiCC", "channel": 1, "ccNumber": 7})", OutputType::MidiCC{1, 7, std::nullopt}},
        // No range check beyond the 8-bit width: the executor skips what MIDI cannot carry.
        {R"({"type": "midiCC", "channel": 200, "ccNumber": 255, "value": 0})", OutputType::MidiCC{200, 255, 0}},
        {R"({"type": "midiNoteOn", "channel": 10, "note": 36})", OutputType::MidiNoteOn{10, 36, std::nullopt}},
        {R"({"type": "midiNoteOn", "channel": 1, "note": 60, "velocity": 100})", OutputType::MidiNoteOn{1, 60, 100}},
        {R"({"type": "midiNoteOff", "channel": 2, "note": 61, "velocity": null})", OutputType::MidiNoteOff{2, 61, std::nullopt}},
        {R"({"type": "midiScrollWheelToCC", "channel": 3, "ccNumber": 1})", OutputType::MidiScrollWheelToCC{3, 1, 0}},
        {R"({"type": "midiScrollWheelToCC", "channel": 3, "ccNumber": 1, "modifiers": 524288})",
         OutputType::MidiScrollWheelToCC{3, 1, ModifierFlags::option}},
        {R"({"type": "rotateGestureToCC", "channel": 4, "ccNumber": 10})", OutputType::RotateGestureToCC{4, 10, false}},
        {R"({"type": "rotateGestureToCC", "channel": 4, "ccNumber": 10, "inverted": true})",
         OutputType::RotateGestureToCC{4, 10, true}},
        {R"({"type": "showPetal", "petalID": "0f8fad5b-d9cb-469f-a165-70867728950e"})",
         OutputType::ShowPetal{somePetal, PetalPresentationMode::adaptive, PetalCursorAnchor::currentCursor, true, false}},
        {R"({"type": "showPetal", "petalID": "0F8FAD5B-D9CB-469F-A165-70867728950E", "mode": "sticky",
             "anchor": "mainDisplayCenter", "cancelExisting": false, "allowNested": true})",
         OutputType::ShowPetal{somePetal, PetalPresentationMode::sticky, PetalCursorAnchor::mainDisplayCenter, false,
                               true}},
        // A mode or anchor outside its list falls back instead of failing.
        {R"({"type": "showPetal", "petalID": "0F8FAD5B-D9CB-469F-A165-70867728950E", "mode": "Sticky",
             "anchor": "elsewhere"})",
         OutputType::ShowPetal{somePetal, PetalPresentationMode::adaptive, PetalCursorAnchor::currentCursor, true, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(converted(c.json), c.expected) << c.json;
}

TEST(ActionSpec, EveryPresentationModeAndAnchorNameIsTaken)
{
    for (const PetalPresentationMode mode : PetalPresentationModes::allCases()) {
        for (const PetalCursorAnchor anchor : PetalCursorAnchors::allCases()) {
            const std::string json = R"({"type": "showPetal", "petalID": "0F8FAD5B-D9CB-469F-A165-70867728950E", "mode": ")"
                                     + std::string(PetalPresentationModes::rawValue(mode)) + R"(", "anchor": ")"
                                     + std::string(PetalCursorAnchors::rawValue(anchor)) + R"("})";
            const OutputType output = converted(json);
            const auto* show = output.get<OutputType::ShowPetal>();
            ASSERT_NE(show, nullptr);
            EXPECT_EQ(show->mode, mode);
            EXPECT_EQ(show->anchor, anchor);
        }
    }
}

TEST(ActionSpec, TypingIntervalIsClampedWhenRead)
{
    const struct {
        std::int64_t given;
        std::int64_t kept;
    } cases[] = {{250, 100}, {100, 100}, {99, 99}, {1, 1}, {0, 0}, {-7, 0}};
    for (const auto& c : cases) {
        const auto text = R"({"type": "typeText", "intervalMilliseconds": )" + std::to_string(c.given) + "}";
        EXPECT_EQ(converted(text).get<OutputType::TypeText>()->intervalMilliseconds, c.kept) << c.given;
    }
}

TEST(ActionSpec, FolderPathsExpandALeadingTildeOnly)
{
    const QString home = QDir::homePath();
    const struct {
        const char* path;
        QString expected;
    } cases[] = {
        {"~/Documents/Work", home + "/Documents/Work"},
        {"~", home},
        {"/tmp/~/x", "/tmp/~/x"},
        {"relative/~", "relative/~"},
        // A user the system does not know leaves the path as written.
        {"~no-such-user-here/x", "~no-such-user-here/x"},
        // Shell syntax is only text: the opener hands the path over as a file URL.
        {"$(rm -rf ~)", "$(rm -rf ~)"},
    };
    for (const auto& c : cases) {
        const auto text = R"({"type": "openFinderPath", "path": ")" + std::string(c.path) + R"("})";
        EXPECT_EQ(converted(text).get<OutputType::OpenFinderPath>()->path, c.expected.toStdString()) << c.path;
    }
}

TEST(ActionSpec, MouseButtonsOutsideTheListFailToConvert)
{
    for (const char* json : {R"({"type": "mouseClick", "button": "Left"})",
                             R"({"type": "mouseClickAtPosition", "x": 1, "y": 2, "button": "Left"})"}) {
        const ActionSpec spec = read<ActionSpec>(json);
        const auto error = errorOf<GraphAutomationError>([&] { spec.output(); });
        EXPECT_EQ(error.kind(), GraphAutomationError::Kind::invalidPatch);
        EXPECT_EQ(std::string(error.what()), "Invalid graph patch: Unknown mouse button 'Left'.");
    }
}

TEST(ActionSpec, ReadingFailsAtTheOffendingKey)
{
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"keyCode": 36})", "type"},
        {R"({"type": "Key", "keyCode": 36})", "type"},
        {R"({"type": "midiScrollToCC", "channel": 1, "ccNumber": 1})", "type"},
        {R"({"type": "key"})", "keyCode"},
        {R"({"type": "key", "keyCode": 65536})", "keyCode"},
        {R"({"type": "typeText", "intervalMilliseconds": 2.5})", "intervalMilliseconds"},
        {R"({"type": "typeText", "text": 5})", "text"},
        {R"({"type": "launchApp", "appName": "Firefox"})", "bundleIdentifier"},
        {R"({"type": "launchApp", "bundleIdentifier": null})", "bundleIdentifier"},
        {R"({"type": "openFinderPath"})", "path"},
        {R"({"type": "mouseClick"})", "button"},
        {R"({"type": "mouseClickAtPosition", "x": 1, "y": 2})", "button"},
        {R"({"type": "mouseClickAtPosition", "x": "1", "y": 2, "button": "left"})", "x"},
        {R"({"type": "mouseMoveToPosition", "x": 1})", "y"},
        {R"({"type": "midiCC", "channel": 1, "ccNumber": 256})", "ccNumber"},
        {R"({"type": "midiCC", "channel": 1, "number": 7})", "ccNumber"},
        {R"({"type": "midiNoteOn", "channel": 1})", "note"},
        {R"({"type": "midiNoteOff", "channel": -1, "note": 1})", "channel"},
        {R"({"type": "rotateGestureToCC", "channel": 1, "ccNumber": 1, "inverted": 1})", "inverted"},
        {R"({"type": "showPetal"})", "petalID"},
        {R"({"type": "showPetal", "petalID": "{0F8FAD5B-D9CB-469F-A165-70867728950E}"})", "petalID"},
        {R"({"type": "showPetal", "petalID": "0F8FAD5BD9CB469FA16570867728950E"})", "petalID"},
        {R"({"type": "showPetal", "petalID": "0F8FAD5B-D9CB-469F-A165-70867728950E", "cancelExisting": "no"})",
         "cancelExisting"},
    };
    for (const auto& c : cases) EXPECT_THAT(readFailure<ActionSpec>(c.json), HasSubstr(c.mentions)) << c.json;
}

}  // namespace
