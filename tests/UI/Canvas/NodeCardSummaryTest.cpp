#include "UI/Canvas/NodeCardSummary.h"

#include "Core/ModifierFlags.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

using namespace vantrel;
using namespace vantrel::NodeCardSummary;
namespace M = ModifierFlags;

namespace {

const QString home = QStringLiteral("/home/ada");

QString text(const char8_t* utf8) { return QString::fromUtf8(reinterpret_cast<const char*>(utf8)); }

TriggerDescriptor key(std::uint16_t code, std::uint64_t mods) { return KeyCombo{code, mods}; }
TriggerDescriptor mouse(std::int64_t button, double hold, std::uint64_t mods = 0)
{
    return MouseTrigger{button, mods, hold};
}
TriggerDescriptor gesture(MagicMouseGestureType type, std::uint64_t mods = 0)
{
    MagicMouseGesture g;
    g.gestureType = type;
    g.modifiers = mods;
    return g;
}
TriggerDescriptor midi(std::uint8_t status, std::uint8_t data1) { return MidiDescriptor{0, status, data1}; }

TEST(NodeCardSummaryTest, TriggerRows)
{
    const struct {
        TriggerDescriptor trigger;
        const char8_t* expected;
    } cases[] = {
        {midi(0x90, 60), u8"MIDI 0x90 60"},
        {midi(9, 0), u8"MIDI 0x09 0"},
        {midi(176, 7), u8"MIDI 0xB0 7"},
        {key(12, M::command | M::shift), u8"Ctrl+Shift+Q"},
        {key(12, M::command | M::shift | M::option | M::control), u8"Ctrl+Shift+Alt+Super+Q"},
        {key(12, M::function), u8"fn+Q"},
        {key(12, M::command | M::function), u8"Ctrl+fn+Q"},
        {key(12, M::capsLock), u8"Q"},
        {key(36, 0), u8"Return"},
        {key(38, 0), u8"J"},
        {key(0, 0), u8"A"},
        // F5, Up and Home carry the function flag (and the arrows the keypad
        // flag) by themselves: their names say so already.
        {key(96, M::function), u8"F5"},
        {key(126, M::function | M::numericPad), u8"Up"},
        {key(126, M::command | M::function | M::numericPad), u8"Ctrl+Up"},
        {key(115, M::shift | M::function), u8"Shift+Home"},
        {key(83, M::numericPad), u8"Num 1"},
        {key(12, M::control | M::command | 0xFF), u8"Ctrl+Super+Q"},
        {mouse(1, 0), u8"Mouse btn 1"},
        {mouse(2, 0.8), u8"Mouse btn 2"},
        {mouse(1, 1.5, M::option), u8"Alt Right-hold 1.5s"},
        {mouse(1, 0.25), u8"Right-hold 0.2s"},  // printf rounding of the binary value
        {mouse(1, std::numeric_limits<double>::quiet_NaN()), u8"Mouse btn 1"},
        {gesture(MagicMouseGestureType::swipeLeft), u8"Swipe Left"},
        {gesture(MagicMouseGestureType::pinchIn, M::control), u8"Super Pinch In"},
        // Stored names of another system's features show by their own; a
        // gesture nothing here reports says so.
        {gesture(MagicMouseGestureType::launchpad), u8"Strong Pinch In"},
        {gesture(MagicMouseGestureType::forceClick, M::command), u8"Ctrl Hard Press (not on Linux)"},
    };
    for (const auto& c : cases) EXPECT_EQ(triggerSummary(c.trigger), text(c.expected));
}

TEST(NodeCardSummaryTest, CycleRows)
{
    using D = CycleTriggerDefinition::CycleDirection;
    const struct {
        TriggerDescriptor trigger;
        D direction;
        const char8_t* expected;
    } cases[] = {
        {midi(0xB0, 7), D::forward, u8"→ MIDI 0xB0 7"},
        {key(12, M::command), D::backward, u8"← Ctrl+Q"},
        {key(12, M::command), D::alternate, u8"← Ctrl+Q"},
        {mouse(1, 0), D::forward, u8"→ Mouse btn 1"},
        {mouse(1, 1.5, M::option), D::forward, u8"→ Alt Mouse btn 1"},  // never a hold time
        {gesture(MagicMouseGestureType::rotateRight), D::forward, u8"→ Rotate Right"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cycleSummary(CycleTriggerDefinition{c.trigger, "C", c.direction, std::nullopt}), text(c.expected));
}

TEST(NodeCardSummaryTest, SequenceAndDelayRows)
{
    const SequenceTriggerDefinition sequence(key(36, 0), "S", 3, 1.25);
    EXPECT_EQ(rows(sequence, home), (QStringList{QStringLiteral("Return"), text(u8"Iter 3 • Delay 1.25s")}));
    const SequenceTriggerDefinition half(mouse(1, 1.5), "S", 2, 0.5);
    EXPECT_EQ(rows(half, home), (QStringList{QStringLiteral("Right-hold 1.5s"), text(u8"Iter 2 • Delay 0.50s")}));

    const struct {
        double seconds;
        const char* expected;
    } delays[] = {{0, "0.000s"}, {1.5, "1.500s"}, {0.5, "0.500s"}, {12.3456, "12.346s"}};
    for (const auto& d : delays) {
        DelayDefinition delay(1, "D");
        delay.delaySeconds = d.seconds;  // as a file may hold it
        EXPECT_EQ(rows(delay, home), QStringList{QString::fromLatin1(d.expected)});
    }
    EXPECT_TRUE(rows(LabelDefinition("Note"), home).isEmpty());
}

TEST(NodeCardSummaryTest, ActionRows)
{
    using O = OutputType;
    const std::string forty(40, 'x');
    const struct {
        OutputType output;
        const char8_t* expected;
    } cases[] = {
        {O::Key{KeyCombo{36, M::command}}, u8"Return"},  // the key alone
        {O::Key{KeyCombo{96, M::function}}, u8"F5"},
        {O::TypeText{"a\nb", 5}, u8"Type: a↵b"},
        {O::TypeText{"Hello\nWorld", 5}, u8"Type: Hello↵World"},
        {O::TypeText{forty, 5}, u8"Type: xxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {O::TypeText{"", 5}, u8"Type Text"},
        {O::TypeText{"\n", 5}, u8"Type: ↵"},
        {O::LaunchApp{"org.gnome.Notes", ""}, u8"Launch App"},
        {O::LaunchApp{"org.gnome.Notes", "Notes"}, u8"Launch Notes"},
        {O::OpenFinderPath{"/home/ada/Documents"}, u8"Folder: ~/Documents"},
        {O::OpenFinderPath{"/home/ada"}, u8"Folder: ~"},
        {O::OpenFinderPath{"/home/adam/x"}, u8"Folder: /home/adam/x"},
        {O::OpenFinderPath{"/tmp"}, u8"Folder: /tmp"},
        {O::MouseClick{O::MouseButton::left}, u8"Click Left"},
        {O::MouseClick{O::MouseButton::right}, u8"Click Right"},
        {O::MouseClick{O::MouseButton::middle}, u8"Click Middle"},
        {O::MouseClickAtPosition{100, 200, O::MouseButton::left, 0}, u8"Click @(100,200) left"},
        {O::MouseClickAtPosition{99.9, -0.5, O::MouseButton::left, 0}, u8"Click @(99,0) left"},
        {O::MouseClickAtPosition{-3.7, 1e20, O::MouseButton::right, 0}, u8"Click @(-3,100000000000000000000) right"},
        {O::MouseClickAtPosition{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 O::MouseButton::middle, 0},
         u8"Click @(nan,inf) middle"},
        {O::MouseMoveToPosition{640, 400.99}, u8"Move to (640,400)"},
        {O::MidiCC{1, 1, std::nullopt}, u8"MIDI CC 1 Ch 1"},
        {O::MidiNoteOn{10, 60, 100}, u8"Note On 60 Ch 10"},
        {O::MidiNoteOff{10, 60, std::nullopt}, u8"Note Off 60 Ch 10"},
        {O::MidiNoteOff{16, 60, std::nullopt}, u8"Note Off 60 Ch 16"},
        {O::MidiScrollWheelToCC{1, 7, M::shift}, u8"Scroll→CC 7 Ch 1"},
        {O::RotateGestureToCC{1, 7, true}, u8"Rotate→CC 7 (Inv) Ch 1"},
        {O::RotateGestureToCC{1, 7, false}, u8"Rotate→CC 7  Ch 1"},
        {O::ShowPetal{Uuid(), PetalPresentationMode::latched}, u8"Show Petal · Latched"},
        {O::ShowPetal{Uuid(), PetalPresentationMode::followTrigger}, u8"Show Petal · Follow Trigger"},
    };
    for (const auto& c : cases) EXPECT_EQ(outputSummary(c.output, home), text(c.expected));
}

TEST(NodeCardSummaryTest, TypedTextIsCutAfter28CharactersAsTheUserSeesThem)
{
    // "é" as e + combining acute: two code units, one character.
    QString accents;
    for (int i = 0; i < 30; ++i) accents += QStringLiteral("e\u0301");
    const QString shown = outputSummary(OutputType::TypeText{accents.toStdString(), 5}, home);
    EXPECT_EQ(shown, QStringLiteral("Type: ") + accents.left(56));

    // Emoji outside the basic plane and a family sequence joined by ZWJ.
    const QString family = text(u8"👨‍👩‍👧");
    QString emoji;
    for (int i = 0; i < 30; ++i) emoji += (i % 2 ? family : text(u8"🎹"));
    QString expected;
    for (int i = 0; i < 28; ++i) expected += (i % 2 ? family : text(u8"🎹"));
    EXPECT_EQ(outputSummary(OutputType::TypeText{emoji.toStdString(), 5}, home), QStringLiteral("Type: ") + expected);

    EXPECT_EQ(firstCharacters(QStringLiteral("abc"), 28), QStringLiteral("abc"));
    EXPECT_EQ(firstCharacters(QStringLiteral("abc"), 0), QString());
}

TEST(NodeCardSummaryTest, NumbersIgnoreTheLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    const QLocale savedQt;
    // Whichever of these the machine has; Qt's default locale is set either way.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    DelayDefinition delay(1, "D");
    delay.delaySeconds = 0.5;
    EXPECT_EQ(rows(delay, home), QStringList{QStringLiteral("0.500s")});
    EXPECT_EQ(mouseSummary(MouseTrigger{1, 0, 1.5}), QStringLiteral("Right-hold 1.5s"));
    EXPECT_EQ(rows(SequenceTriggerDefinition(key(1, 0), "S", 1234, 2.5), home).at(1),
              text(u8"Iter 1234 • Delay 2.50s"));
    EXPECT_EQ(outputSummary(OutputType::MouseMoveToPosition{12345, -6789}, home), QStringLiteral("Move to (12345,-6789)"));

    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(savedQt);
}

}  // namespace
