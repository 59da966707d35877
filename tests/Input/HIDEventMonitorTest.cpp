#include "Core/ModifierFlags.h"
#include "Input/HIDEventMonitor.h"
#include "Platform/KeyMap.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace vantrel;

namespace {

constexpr std::uint16_t keyK = 40;
using Key = GlobalInputSource::KeyPress;
using Button = GlobalInputSource::ButtonPress;

TriggerDescriptor keyTrigger(std::uint16_t code, std::uint64_t modifiers)
{
    return KeyCombo{code, modifiers};
}
TriggerDescriptor buttonTrigger(int number, std::uint64_t modifiers = 0)
{
    MouseTrigger trigger;
    trigger.buttonNumber = number;
    trigger.modifiers = modifiers;
    return trigger;
}

class HIDEventMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        monitor->setDelegate(&owner, [this](const TriggerDescriptor& trigger) { reported.push_back(trigger); });
        monitor->start();
    }
    static void settle() { QCoreApplication::processEvents(); }

    MemoryGlobalInputSource source;
    QObject owner;
    std::unique_ptr<HIDEventMonitor> monitor = std::make_unique<HIDEventMonitor>(source);
    std::vector<TriggerDescriptor> reported;
};

TEST_F(HIDEventMonitorTest, KeyCombinationBecomesOneKeyboardTriggerWithDeviceDependentBitsCleared)
{
    source.injectKey({keyK, ModifierFlags::command | ModifierFlags::shift | 0x0102, false});
    settle();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], keyTrigger(keyK, ModifierFlags::command | ModifierFlags::shift));
    EXPECT_EQ(reported[0].keyboard()->modifiers & 0xFFFF, 0u);
}

TEST_F(HIDEventMonitorTest, AutoRepeatsAndModifierKeysGiveNoTrigger)
{
    source.injectKey({keyK, 0, false});
    source.injectKey({keyK, 0, true});
    source.injectKey({keyK, 0, true});
    for (std::uint16_t modifierKey : {KeyMap::command, KeyMap::shift, KeyMap::capsLock, KeyMap::option,
                                      KeyMap::control, KeyMap::rightCommand, KeyMap::function})
        source.injectKey({modifierKey, 0, false});
    settle();
    EXPECT_EQ(reported, std::vector<TriggerDescriptor>{keyTrigger(keyK, 0)});
}

TEST_F(HIDEventMonitorTest, MiddleAndFurtherButtonsOverOtherApplicationsOnly)
{
    struct Case {
        Button press;
        bool triggers;
    };
    const Case cases[] = {
        {{0, 0, false}, false},                       // left
        {{1, 0, false}, false},                       // right
        {{2, ModifierFlags::option, false}, true},    // middle
        {{3, 0, false}, true},                        // back
        {{4, 0, false}, true},                        // forward
        {{2, 0, true}, false},                        // middle over our own window
    };
    for (const Case& c : cases) {
        reported.clear();
        source.injectButton(c.press);
        settle();
        if (c.triggers)
            EXPECT_EQ(reported, std::vector<TriggerDescriptor>{buttonTrigger(c.press.buttonNumber, c.press.modifiers)})
                << c.press.buttonNumber;
        else
            EXPECT_TRUE(reported.empty()) << c.press.buttonNumber;
    }
}

TEST_F(HIDEventMonitorTest, TriggerReachesTheDelegateOnlyAfterTheInputHandlerReturned)
{
    source.injectKey({keyK, 0, false});
    EXPECT_TRUE(reported.empty());
    settle();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(HIDEventMonitorTest, CaptureTakesTheNextTriggerOnceAndTheSecondCallbackWins)
{
    std::vector<TriggerDescriptor> first;
    std::vector<TriggerDescriptor> second;
    monitor->captureNextTrigger([&](const TriggerDescriptor& t) { first.push_back(t); });
    monitor->captureNextTrigger([&](const TriggerDescriptor& t) { second.push_back(t); });
    source.injectButton({2, 0, false});
    source.injectKey({keyK, 0, false});
    settle();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<TriggerDescriptor>{buttonTrigger(2)});
    EXPECT_EQ(reported, std::vector<TriggerDescriptor>{keyTrigger(keyK, 0)});
}

TEST_F(HIDEventMonitorTest, SecondStartListensOnceAndStopThenStartListensAgain)
{
    monitor->start();
    source.injectKey({keyK, 0, false});
    settle();
    EXPECT_EQ(reported.size(), 1u);

    monitor->stop();
    EXPECT_FALSE(monitor->isStarted());
    source.injectKey({keyK, 0, false});
    settle();
    EXPECT_EQ(reported.size(), 1u);

    monitor->start();
    source.injectKey({keyK, 0, false});
    settle();
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(HIDEventMonitorTest, NothingIsReportedOnceTheMonitorOrItsDelegateIsGone)
{
    source.injectKey({keyK, 0, false});
    monitor.reset();
    settle();
    EXPECT_TRUE(reported.empty());

    auto delegate = std::make_unique<QObject>();
    HIDEventMonitor another(source);
    another.setDelegate(delegate.get(), [this](const TriggerDescriptor& t) { reported.push_back(t); });
    another.start();
    source.injectKey({keyK, 0, false});
    delegate.reset();
    settle();
    EXPECT_TRUE(reported.empty());
}

TEST(GlobalInputSourceTest, ListenersOutlivingTheirSourceAreLetGo)
{
    auto source = std::make_unique<MemoryGlobalInputSource>();
    HIDEventMonitor monitor(*source);
    monitor.start();
    EXPECT_TRUE(monitor.isStarted());
    source.reset();
    EXPECT_FALSE(monitor.isStarted());
    monitor.stop();  // nothing left to leave
}

}  // namespace

namespace {

// Records what it hears, by kind.
struct Recorder : GlobalInputSource::Listener {
    int keys = 0, buttons = 0, scrolls = 0;
    void keyPressed(const GlobalInputSource::KeyPress&) override { ++keys; }
    void buttonPressed(const GlobalInputSource::ButtonPress&) override { ++buttons; }
    void scrolled(const GlobalInputSource::Scroll&) override { ++scrolls; }
};

TEST(GlobalInputSourceTest, ListenersHearOnlyWhatTheyAskedForAndKeysAreWantedOnlyWhileAsked)
{
    MemoryGlobalInputSource source;
    Recorder scrolling;
    Recorder keys;
    source.addListener(&scrolling, GlobalInputSource::scrolling);
    EXPECT_EQ(source.wantedInterests(), unsigned{GlobalInputSource::scrolling});

    source.addListener(&keys, GlobalInputSource::keys);
    EXPECT_EQ(source.wantedInterests(), unsigned{GlobalInputSource::scrolling | GlobalInputSource::keys});
    source.injectKey({keyK, 0, false});
    source.injectButton({2, 0, false});
    source.injectScroll({1, 0, false});
    EXPECT_EQ(std::tie(keys.keys, keys.buttons, keys.scrolls), std::make_tuple(1, 0, 0));
    EXPECT_EQ(std::tie(scrolling.keys, scrolling.buttons, scrolling.scrolls), std::make_tuple(0, 0, 1));

    // Asking again changes what the listener hears; it is still called once.
    source.addListener(&keys, GlobalInputSource::keys | GlobalInputSource::buttons);
    source.injectButton({2, 0, false});
    source.injectKey({keyK, 0, false});
    EXPECT_EQ(std::tie(keys.keys, keys.buttons), std::make_tuple(2, 1));

    source.removeListener(&keys);
    EXPECT_EQ(source.wantedInterests(), unsigned{GlobalInputSource::scrolling});
    {
        Recorder passing;
        source.addListener(&passing, GlobalInputSource::keys);
        EXPECT_TRUE(source.wantedInterests() & GlobalInputSource::keys);
    }  // a listener that goes away gives up what it asked for
    EXPECT_EQ(source.wantedInterests(), unsigned{GlobalInputSource::scrolling});
}

}  // namespace
