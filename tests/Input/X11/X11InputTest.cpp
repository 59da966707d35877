#include "Core/ModifierFlags.h"
#include "Infrastructure/SystemPermissions.h"
#include "Input/HIDEventMonitor.h"
#include "Input/ScrollToCCMonitor.h"
#include "Platform/KeyMap.h"
#include "Platform/Platform.h"
#include "Platform/X11/XInputRawEventService.h"
#include "Platform/X11/XTestInputPoster.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Hears what a shown Petal watches. Declared before Xlib, whose ButtonPress
// macro would clash with the source's type.
struct PointerWitness final : vantrel::GlobalInputSource::Listener {
    using Press = vantrel::GlobalInputSource::ButtonPress;
    void buttonPressed(const Press& press) override { presses.push_back(press.buttonNumber); }
    void buttonReleased(const Press& release) override { releases.push_back(release.buttonNumber); }
    void pointerMoved() override { ++moves; }
    std::vector<int> presses;
    std::vector<int> releases;
    int moves = 0;
};

}  // namespace

#include "Support/OtherXClient.h"  // after gtest: Xlib defines clashing names

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace vantrel;
using namespace vantrel::test;

namespace {

constexpr std::uint16_t keyK = 40;
constexpr std::uint16_t keyZ = 6;  // the sentinel: everything posted before it has arrived with it

// Runs against the Xvfb server of scripts/test.
class X11InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (testDisplay().isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
        service = std::make_unique<XInputRawEventService>(testDisplay());
        ASSERT_TRUE(service->isMonitoring());
        other = std::make_unique<OtherXClient>(testDisplay());
        ASSERT_NE(other->display(), nullptr);
        // The whole screen belongs to another application unless a test says otherwise.
        other->window(0, 0, 1920, 1080, getpid() + 1);
        other->moveTo(900, 500);
        monitor = std::make_unique<HIDEventMonitor>(*service);
        monitor->setDelegate(&owner, [this](const TriggerDescriptor& trigger) { triggers.push_back(trigger); });
        monitor->start();
    }

    // The triggers before the sentinel key, once it has arrived.
    std::vector<TriggerDescriptor> triggersBeforeSentinel()
    {
        other->tap(keyZ);
        const TriggerDescriptor sentinel = KeyCombo{keyZ, 0};
        EXPECT_TRUE(waitFor([&] { return !triggers.empty() && triggers.back() == sentinel; }));
        std::vector<TriggerDescriptor> before = triggers;
        if (!before.empty()) before.pop_back();
        triggers.clear();
        return before;
    }

    QObject owner;
    std::unique_ptr<XInputRawEventService> service;
    std::unique_ptr<OtherXClient> other;
    std::unique_ptr<HIDEventMonitor> monitor;
    std::vector<TriggerDescriptor> triggers;
};

std::vector<TriggerDescriptor> one(TriggerDescriptor trigger)
{
    return {trigger};
}

TriggerDescriptor button(int number)
{
    MouseTrigger trigger;
    trigger.buttonNumber = number;
    return trigger;
}

TEST_F(X11InputTest, KeyCombinationFromAnotherClientGivesExactlyOneKeyboardTrigger)
{
    other->key(KeyMap::command, true);
    other->key(KeyMap::shift, true);
    other->tap(keyK);
    other->key(KeyMap::shift, false);
    other->key(KeyMap::command, false);

    EXPECT_EQ(triggersBeforeSentinel(),
              one(KeyCombo{keyK, ModifierFlags::command | ModifierFlags::shift}));
}

TEST_F(X11InputTest, HeldRepeatingKeyGivesOneTrigger)
{
    // Presses of a key already down (as a client repeating by hand posts them).
    other->key(keyK, true);
    other->key(keyK, true);
    other->key(keyK, true);
    other->key(keyK, false);
    EXPECT_EQ(triggersBeforeSentinel(), one(KeyCombo{keyK, 0}));

    // Held past the server's own repeat delay.
    other->key(keyK, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    other->key(keyK, false);
    EXPECT_EQ(triggersBeforeSentinel(), one(KeyCombo{keyK, 0}));
}

TEST_F(X11InputTest, LockKeysCapsLockIsAFlagNumLockNever)
{
    // The Num Lock key sits where the keypad's Clear key is.
    constexpr std::uint16_t keypadClear = 71;
    other->tapKeysym(XK_Num_Lock);
    other->tap(keyK);
    other->tapKeysym(XK_Num_Lock);
    const TriggerDescriptor clear = KeyCombo{keypadClear, ModifierFlags::numericPad};
    EXPECT_EQ(triggersBeforeSentinel(), (std::vector<TriggerDescriptor>{clear, KeyCombo{keyK, 0}, clear}));

    other->tapKeysym(XK_Caps_Lock);
    other->tap(keyK);
    other->tapKeysym(XK_Caps_Lock);
    EXPECT_EQ(triggersBeforeSentinel(), one(KeyCombo{keyK, ModifierFlags::capsLock}));
}

TEST_F(X11InputTest, ArrowKeypadAndFunctionKeysCarryTheirOwnFlags)
{
    // As the documents store them, so presets made elsewhere match here.
    constexpr std::uint16_t leftArrow = 123, keypad5 = 87, f5 = 96, home = 115;
    other->key(KeyMap::command, true);
    other->tap(leftArrow);
    other->key(KeyMap::command, false);
    other->tap(keypad5);
    other->tap(f5);
    other->tap(home);
    EXPECT_EQ(triggersBeforeSentinel(),
              (std::vector<TriggerDescriptor>{
                  KeyCombo{leftArrow, ModifierFlags::command | ModifierFlags::numericPad | ModifierFlags::function},
                  KeyCombo{keypad5, ModifierFlags::numericPad}, KeyCombo{f5, ModifierFlags::function},
                  KeyCombo{home, ModifierFlags::function}}));
}

TEST_F(X11InputTest, MiddleAndExtraButtonsTriggerLeftRightAndWheelDoNot)
{
    for (unsigned b : {1u, 3u, 4u, 5u, 6u, 7u}) other->click(b);
    EXPECT_TRUE(triggersBeforeSentinel().empty());

    other->click(2);
    other->click(8);
    other->click(9);
    EXPECT_EQ(triggersBeforeSentinel(), (std::vector<TriggerDescriptor>{button(2), button(3), button(4)}));
}

TEST_F(X11InputTest, ButtonsOverOurOwnWindowsGiveNoTrigger)
{
    other->window(0, 0, 400, 300, getpid());
    other->moveTo(100, 100);
    other->click(2);
    other->click(8);
    EXPECT_TRUE(triggersBeforeSentinel().empty());

    other->moveTo(900, 500);
    other->click(2);
    EXPECT_EQ(triggersBeforeSentinel(), one(button(2)));
}

TEST_F(X11InputTest, WheelOverAnotherWindowMovesAScrollNodeAndOverOursDoesNot)
{
    ScrollToCCMonitor scroll;
    const NodeID node = NodeID();
    scroll.updateActionNodes({{node, OutputType::MidiScrollWheelToCC{1, 7, 0}, 0}});
    std::vector<int> values;
    scroll.setDelegate(&owner, [&](double, const NodeID&, std::uint8_t value) { values.push_back(value); });
    scroll.start(*service);
    other->window(0, 0, 400, 300, getpid());

    other->click(4);  // one notch away from the user: 64 + 1.5
    ASSERT_TRUE(waitFor([&] { return values.size() == 1; }));
    EXPECT_EQ(values, std::vector<int>{66});

    other->moveTo(100, 100);
    other->click(4);  // over our own window: left alone
    triggersBeforeSentinel();  // the window under the pointer is looked up when the press arrives
    other->moveTo(900, 500);
    other->click(5);
    ASSERT_TRUE(waitFor([&] { return values.size() >= 2; })) << testing::PrintToString(values);
    EXPECT_EQ(values, (std::vector<int>{66, 64}));
    EXPECT_EQ(scroll.getCurrentCCValue(node), 64);
}

TEST_F(X11InputTest, ModifiersOfScrollingComeFromTheKeyboardState)
{
    ScrollToCCMonitor scroll;
    const NodeID plain = NodeID();
    const NodeID withCommand = NodeID();
    scroll.updateActionNodes({{plain, OutputType::MidiScrollWheelToCC{1, 7, 0}, 0},
                              {withCommand, OutputType::MidiScrollWheelToCC{1, 8, 0}, ModifierFlags::command}});
    std::vector<std::pair<NodeID, int>> values;
    scroll.setDelegate(&owner, [&](double, const NodeID& node, std::uint8_t value) { values.push_back({node, value}); });
    scroll.start(*service);

    other->key(KeyMap::command, true);
    other->click(4);
    other->key(KeyMap::command, false);
    ASSERT_TRUE(waitFor([&] { return !values.empty(); }));
    EXPECT_EQ(values, (std::vector<std::pair<NodeID, int>>{{withCommand, 66}}));
}

TEST_F(X11InputTest, KeysAreWatchedOnlyWhileSomeListenerAsksForThem)
{
    EXPECT_TRUE(service->watchesKeys());
    monitor->stop();
    EXPECT_FALSE(service->watchesKeys());
    ScrollToCCMonitor scroll;
    scroll.start(*service);
    EXPECT_FALSE(service->watchesKeys());

    // Pressed while nobody watched, released once watched again: the next
    // press is a press of its own, not a repeat.
    other->key(keyK, true);
    monitor->start();
    EXPECT_TRUE(service->watchesKeys());
    other->key(keyK, false);
    other->tap(keyK);
    EXPECT_EQ(triggersBeforeSentinel(), one(KeyCombo{keyK, 0}));

    // And released while nobody watched.
    other->key(keyK, true);
    ASSERT_TRUE(waitFor([&] { return !triggers.empty(); }));
    triggers.clear();
    monitor->stop();
    other->key(keyK, false);
    monitor->start();
    other->tap(keyK);
    EXPECT_EQ(triggersBeforeSentinel(), one(KeyCombo{keyK, 0}));
}

// What a shown Petal watches: that the pointer moved, and the left button
// coming up. Both are busy streams, delivered only while asked for.
TEST_F(X11InputTest, PointerMotionAndButtonReleasesArriveOnlyWhileAskedFor)
{
    PointerWitness witness;

    service->addListener(&witness, GlobalInputSource::buttons);
    other->moveTo(300, 300);
    other->click(1);
    ASSERT_TRUE(waitFor([&] { return witness.presses.size() == 1; }));
    EXPECT_EQ(witness.moves, 0);
    EXPECT_TRUE(witness.releases.empty());

    service->addListener(&witness, GlobalInputSource::buttons | GlobalInputSource::buttonReleases
                                       | GlobalInputSource::pointerMotion);
    other->moveTo(340, 320);
    EXPECT_TRUE(waitFor([&] { return witness.moves > 0; }));
    other->click(1);
    other->click(3);
    EXPECT_TRUE(waitFor([&] { return witness.releases.size() == 2; }));
    EXPECT_EQ(witness.releases, (std::vector<int>{0, 1}));

    // Asked no more: nothing.
    service->addListener(&witness, GlobalInputSource::buttons);
    witness.moves = 0;
    witness.presses.clear();
    other->moveTo(400, 400);
    other->click(1);
    ASSERT_TRUE(waitFor([&] { return witness.presses.size() == 1; }));
    EXPECT_EQ(witness.moves, 0);
    EXPECT_EQ(witness.releases.size(), 2u);
    service->removeListener(&witness);
}

TEST_F(X11InputTest, HeldModifiersFollowTheKeyboard)
{
    other->key(KeyMap::option, true);
    other->key(KeyMap::shift, true);
    EXPECT_TRUE(waitFor([&] { return service->heldModifiers() == (ModifierFlags::option | ModifierFlags::shift); }));
    other->key(KeyMap::shift, false);
    other->key(KeyMap::option, false);
    EXPECT_TRUE(waitFor([&] { return service->heldModifiers() == 0; }));
}

TEST_F(X11InputTest, BothPermissionsHeldOnALiveDisplay)
{
    Platform::setInputPoster(std::make_unique<XTestInputPoster>(testDisplay()));
    Platform::setGlobalInput(std::make_unique<XInputRawEventService>(testDisplay()));
    EXPECT_TRUE(SystemPermissions::missing().empty());
    Platform::setInputPoster(nullptr);
    Platform::setGlobalInput(nullptr);
}

TEST(X11PermissionTest, WithoutADisplayBothPermissionsAreMissingAccessibilityFirst)
{
    const QByteArray saved = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":4987");  // no server there
    Platform::setInputPoster(std::make_unique<XTestInputPoster>());
    auto service = std::make_unique<XInputRawEventService>();
    EXPECT_FALSE(service->isMonitoring());
    Platform::setGlobalInput(std::move(service));

    const auto missing = SystemPermissions::missing();
    EXPECT_EQ(std::vector(missing.begin(), missing.end()),
              (std::vector{SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring}));

    Platform::setInputPoster(nullptr);
    Platform::setGlobalInput(nullptr);
    qputenv("DISPLAY", saved);
}

}  // namespace

namespace {

TEST(X11ButtonNumberTest, XButtonsToTheDocumentsNumbers)
{
    const std::pair<int, std::optional<int>> cases[] = {
        {1, 0}, {2, 2}, {3, 1}, {4, std::nullopt}, {5, std::nullopt}, {6, std::nullopt},
        {7, std::nullopt}, {8, 3}, {9, 4}, {10, 5}, {0, std::nullopt},
    };
    for (const auto& [xButton, number] : cases)
        EXPECT_EQ(XInputRawEventService::buttonNumberOfXButton(xButton), number) << xButton;
}

TEST(X11ScrollAxesTest, OneIncrementIsOneNotchPositiveAwayFromTheUser)
{
    EXPECT_DOUBLE_EQ(X11ScrollAxes::deltaY({3, 120}, 120), -1);
    EXPECT_DOUBLE_EQ(X11ScrollAxes::deltaY({3, 120}, -60), 0.5);
    EXPECT_DOUBLE_EQ(X11ScrollAxes::deltaY({3, -15}, 30), 2);  // an inverted axis
    EXPECT_DOUBLE_EQ(X11ScrollAxes::deltaY({3, 0}, 2), -2);    // no usable increment: device units
    EXPECT_EQ(X11ScrollAxes::deltaYOfButton(4), 1.0);
    EXPECT_EQ(X11ScrollAxes::deltaYOfButton(5), -1.0);
    EXPECT_EQ(X11ScrollAxes::deltaYOfButton(6), std::nullopt);
}

}  // namespace
