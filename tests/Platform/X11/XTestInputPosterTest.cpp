#include "Actions/KeySender.h"
#include "Actions/MouseSender.h"
#include "Actions/TextSender.h"
#include "Core/ModifierFlags.h"
#include "Platform/ConsoleLog.h"
#include "Platform/KeyMap.h"
#include "Platform/ModifierMapping.h"
#include "Platform/Platform.h"
#include "Platform/X11/X11CharacterTyper.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/XTestInputPoster.h"
#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"

#include <QProcess>

#include <gmock/gmock.h>

#include "Support/X11ProbeWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <thread>

using namespace vantrel;
using testing::ElementsAre;
using vantrel::test::ProbeWindow;
using vantrel::test::testDisplay;

namespace {

// The first keysym of every keycode, as the server holds them now.
std::map<unsigned, KeySym> keyboardMapping(const QString& name)
{
    Display* display = XOpenDisplay(name.toLocal8Bit().constData());
    int minimum = 0;
    int maximum = 0;
    XDisplayKeycodes(display, &minimum, &maximum);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minimum), maximum - minimum + 1, &perKeycode);
    std::map<unsigned, KeySym> first;
    for (int keycode = 0; keycode <= maximum - minimum; ++keycode) {
        KeySym sym = NoSymbol;
        for (int i = 0; i < perKeycode && sym == NoSymbol; ++i) sym = map[keycode * perKeycode + i];
        first[static_cast<unsigned>(keycode + minimum)] = sym;
    }
    XFree(map);
    XCloseDisplay(display);
    return first;
}

int emptyKeycodes(const QString& name)
{
    int empty = 0;
    for (const auto& [keycode, sym] : keyboardMapping(name)) empty += sym == NoSymbol;
    return empty;
}

// The keycode that holds `sym`, or 0.
unsigned keycodeOf(const std::map<unsigned, KeySym>& mapping, KeySym sym)
{
    for (const auto& [keycode, held] : mapping)
        if (held == sym) return keycode;
    return 0;
}

// Runs against the Xvfb server of scripts/test.
class XTestInputPosterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = testDisplay();
        if (display.isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set (scripts/test sets it)";
        auto poster = std::make_unique<XTestInputPoster>(display, scheduler);
        backend = poster.get();
        Platform::setInputPoster(std::move(poster));
    }
    void TearDown() override { Platform::setInputPoster(nullptr); }

    QString display;
    test::ManualScheduler scheduler;
    XTestInputPoster* backend = nullptr;
};

TEST_F(XTestInputPosterTest, CommandShiftKArrivesAsCtrlShiftAroundK)
{
    ProbeWindow probe(display);
    ASSERT_TRUE(probe.isOpen());
    ASSERT_TRUE(backend->isTrusted());

    ASSERT_EQ(KeySender::fire({40, ModifierFlags::command | ModifierFlags::shift}), std::nullopt);
    probe.readUntil([&] { return probe.keys.size() >= 6; });

    std::vector<std::pair<bool, unsigned>> sequence;
    for (const auto& key : probe.keys) sequence.emplace_back(key.press, key.keycode);
    // Shift_L 50, Control_L 37, K 45 (evdev 37 + 8), then released in reverse.
    EXPECT_THAT(sequence, ElementsAre(std::pair{true, 50u}, std::pair{true, 37u}, std::pair{true, 45u},
                                      std::pair{false, 45u}, std::pair{false, 37u}, std::pair{false, 50u}));
    ASSERT_EQ(probe.keys.size(), 6u);
    EXPECT_EQ(ModifierMapping::flagsFromXState(probe.keys[2].state), ModifierFlags::command | ModifierFlags::shift);
    EXPECT_EQ(probe.keys[2].keysym, static_cast<KeySym>(XK_k));
}

TEST_F(XTestInputPosterTest, TextArrivesAsTheRightCharactersAndTheKeyboardIsRestored)
{
    const int emptyBefore = emptyKeycodes(display);
    {
        ProbeWindow probe(display);
        ASSERT_TRUE(probe.isOpen());
        const QString text = QString::fromUtf8("h\u00e9llo\U0001F44D\U0001F3FD");
        ASSERT_EQ(TextSender::fire(text.toStdString(), 0), std::nullopt);
        probe.readUntil([&] { return probe.keys.size() >= 14; });
        EXPECT_EQ(probe.typedText(), text);
    }
    Platform::setInputPoster(nullptr);  // the poster gives its keycodes back
    EXPECT_EQ(emptyKeycodes(display), emptyBefore);
}

TEST_F(XTestInputPosterTest, TypedTextReachesAReceiverThatReadsItSecondsLater)
{
    // A busy application reads a press, and the key's symbol, late: the
    // borrowed keys used to be emptied a quarter of a second after typing,
    // and such a receiver got nothing.
    const int emptyBefore = emptyKeycodes(display);
    ProbeWindow probe(display);
    ASSERT_TRUE(probe.isOpen());
    const QString text = QString::fromUtf8("\u00e7a \u20ac\u00e7");
    ASSERT_EQ(TextSender::fire(text.toStdString(), 0), std::nullopt);
    scheduler.advance(X11CharacterTyper::holdSeconds - 0.5);

    probe.readUntil([&] { return probe.keys.size() >= 10; });
    EXPECT_EQ(probe.typedText(), text);
    EXPECT_NE(keycodeOf(keyboardMapping(display), XK_ccedilla), 0u);

    // Once the hold has passed for every key, the keyboard is as it was.
    scheduler.advance(1.0);
    EXPECT_EQ(emptyKeycodes(display), emptyBefore);
}

TEST_F(XTestInputPosterTest, CapsLockDoesNotChangeTypedLetters)
{
    ProbeWindow probe(display);
    ASSERT_TRUE(probe.isOpen());
    const auto toggleCapsLock = [&] {
        backend->postKey({KeyMap::capsLock, true, 0});
        backend->postKey({KeyMap::capsLock, false, 0});
    };
    toggleCapsLock();
    const auto typed = TextSender::fire("aB", 0);
    toggleCapsLock();
    ASSERT_EQ(typed, std::nullopt);
    probe.readUntil([&] { return probe.keys.size() >= 8; });
    QString text;
    for (const auto& key : probe.keys)
        if (key.press) text += key.text;
    EXPECT_EQ(text, "aB");
}

TEST_F(XTestInputPosterTest, ClickLandsOnTheProbeWithItsButton)
{
    ProbeWindow probe(display);
    ASSERT_TRUE(probe.isOpen());
    ASSERT_EQ(MouseSender::click(1, Point{120, 80}, 0), std::nullopt);
    probe.readUntil([&] { return probe.buttons.size() >= 2; });
    ASSERT_EQ(probe.buttons.size(), 2u);
    EXPECT_TRUE(probe.buttons[0].press);
    EXPECT_EQ(probe.buttons[0].button, 3u);
    EXPECT_EQ(probe.buttons[0].x, 120);
    EXPECT_EQ(probe.buttons[0].y, 80);
    EXPECT_FALSE(probe.buttons[1].press);
}

TEST_F(XTestInputPosterTest, ClickFlagsHoldTheirModifierKeysAroundTheClick)
{
    ProbeWindow probe(display);
    ASSERT_TRUE(probe.isOpen());
    ASSERT_EQ(MouseSender::click(0, Point{50, 60}, ModifierFlags::command | ModifierFlags::option), std::nullopt);
    probe.readUntil([&] { return probe.buttons.size() >= 2 && probe.keys.size() >= 4; });
    ASSERT_EQ(probe.buttons.size(), 2u);
    EXPECT_EQ(ModifierMapping::flagsFromXState(probe.buttons[0].state), ModifierFlags::command | ModifierFlags::option);
    std::vector<std::pair<bool, unsigned>> keys;
    for (const auto& key : probe.keys) keys.emplace_back(key.press, key.keycode);
    // Alt_L 64 and Control_L 37 down before the click, up after it, reversed.
    EXPECT_THAT(keys, ElementsAre(std::pair{true, 64u}, std::pair{true, 37u}, std::pair{false, 37u},
                                  std::pair{false, 64u}));
}

TEST_F(XTestInputPosterTest, PointerIsReportedFromTheBottomLeft)
{
    ASSERT_TRUE(backend->postMouseMove({100, 200}));
    const double height = backend->mainScreenHeight().value_or(0);
    ASSERT_GT(height, 0);
    EXPECT_EQ(backend->pointerLocation(), (Point{100, height - 200}));
}

// Runs against the Xvfb server of scripts/test.
TEST(X11CharacterTyperTest, ANewSymbolTakesTheKeyUsedLongestAgoAndKeysEmptyAfterTheirHold)
{
    const QString display = testDisplay();
    if (display.isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set (scripts/test sets it)";
    const int spare = emptyKeycodes(display);
    ASSERT_GT(spare, 3);
    auto connection = X11Connection::open(display);
    ASSERT_TRUE(connection);
    test::ManualScheduler scheduler;
    X11CharacterTyper typer(*connection, scheduler);

    // One character for every spare key.
    const auto character = [](int i) { return QString(QChar(0x4E00 + i)); };  // CJK ideographs
    const auto keysym = [](int i) { return static_cast<KeySym>(0x01000000 + 0x4E00 + i); };
    for (int i = 0; i < spare; ++i) ASSERT_TRUE(typer.type(character(i)));
    auto mapping = keyboardMapping(display);
    EXPECT_EQ(emptyKeycodes(display), 0);
    const unsigned firstKey = keycodeOf(mapping, keysym(0));
    const unsigned secondKey = keycodeOf(mapping, keysym(1));
    ASSERT_NE(firstKey, 0u);
    ASSERT_NE(secondKey, 0u);

    // A second later, typing the first again finds it on its key; a new
    // symbol then takes the key used longest ago, the second's.
    scheduler.advance(1.0);
    ASSERT_TRUE(typer.type(character(0)));
    ASSERT_TRUE(typer.type(character(spare)));
    mapping = keyboardMapping(display);
    EXPECT_EQ(keycodeOf(mapping, keysym(0)), firstKey);
    EXPECT_EQ(keycodeOf(mapping, keysym(spare)), secondKey);
    EXPECT_EQ(keycodeOf(mapping, keysym(1)), 0u);
    EXPECT_NE(keycodeOf(mapping, keysym(2)), 0u);

    // Each key keeps its symbol for the hold after its last press, then
    // empties: the ones pressed a second later go a second later.
    scheduler.advance(X11CharacterTyper::holdSeconds - 1.0 + 0.01);
    mapping = keyboardMapping(display);
    EXPECT_EQ(keycodeOf(mapping, keysym(2)), 0u);
    EXPECT_EQ(keycodeOf(mapping, keysym(spare - 1)), 0u);
    EXPECT_EQ(keycodeOf(mapping, keysym(0)), firstKey);
    EXPECT_EQ(keycodeOf(mapping, keysym(spare)), secondKey);
    scheduler.advance(1.0);
    EXPECT_EQ(emptyKeycodes(display), spare);
}

TEST(X11CharacterTyper, KeysymsOfCodePoints)
{
    EXPECT_EQ(X11CharacterTyper::keysymFor(U'a'), static_cast<unsigned long>(XK_a));
    EXPECT_EQ(X11CharacterTyper::keysymFor(U'\u00e9'), static_cast<unsigned long>(XK_eacute));
    EXPECT_EQ(X11CharacterTyper::keysymFor(U'\u20ac'), 0x010020ACUL);
    EXPECT_EQ(X11CharacterTyper::keysymFor(U'\U0001F44D'), 0x0101F44DUL);
    EXPECT_EQ(X11CharacterTyper::keysymFor(U'\n'), static_cast<unsigned long>(XK_Return));
    EXPECT_EQ(X11CharacterTyper::keysymFor(U'\t'), static_cast<unsigned long>(XK_Tab));
}

// An X server without XTEST: posting is not allowed, and the senders say so.
TEST(XTestInputPosterWithoutXTest, SendersAreRefusedWithThePermissionLine)
{
    if (testDisplay().isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set (scripts/test sets it)";
    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-extension", "XTEST", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(test::eventDeadlineMilliseconds));
    // The server writes its display number once it takes clients, which on
    // a loaded machine can take many seconds.
    QByteArray number;
    ASSERT_TRUE(test::waitFor([&] {
        number += server.readAllStandardOutput();
        return number.contains('\n');
    })) << "the X server without XTEST gave no display number";

    std::vector<std::string> lines;
    const auto previous = ConsoleLog::setSink([&](const std::string& line) { lines.push_back(line); });
    {
        auto poster = std::make_unique<XTestInputPoster>(":" + QString::fromLatin1(number.trimmed()));
        EXPECT_TRUE(poster->eventSourceAvailable());
        EXPECT_FALSE(poster->isTrusted());
        Platform::setInputPoster(std::move(poster));
        EXPECT_EQ(KeySender::fire({8, ModifierFlags::command}), ActionExecutionError::accessibilityPermissionDenied());
        EXPECT_EQ(TextSender::fire("x", 0), ActionExecutionError::accessibilityPermissionDenied());
        EXPECT_EQ(MouseSender::click(0, std::nullopt, 0), ActionExecutionError::accessibilityPermissionDenied());
        Platform::setInputPoster(nullptr);
    }
    ConsoleLog::setSink(previous);
    EXPECT_THAT(lines, ElementsAre("❌ KeySender: Input cannot be sent: XTEST is not available",
                                   "❌ TextSender: Input cannot be sent: XTEST is not available"));
    server.terminate();
    server.waitForFinished(test::eventDeadlineMilliseconds);
}

}  // namespace
