#include "Core/ModifierFlags.h"
#include "Input/RightClickHoldMonitor.h"
#include "Platform/X11/X11RightButtonTap.h"
#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using namespace vantrel;
using namespace vantrel::test;
using State = RightClickHoldMonitor::State;

namespace {

QString testDisplay()
{
    const char* name = std::getenv("VANTREL_TEST_DISPLAY");
    return name ? QString::fromLocal8Bit(name) : QString();
}

// Another application: a window at the top-left corner that records the
// button events reaching it.
class HelperWindow {
public:
    struct Button {
        bool press = false;
        unsigned button = 0;
        int x = 0;
        int y = 0;
        unsigned state = 0;
    };

    explicit HelperWindow(const QString& name)
    {
        display_ = XOpenDisplay(name.toLocal8Bit().constData());
        if (!display_) return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 600, 400, 0, 0, 0);
        XSelectInput(display_, window_, ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
        XMapRaised(display_, window_);
        XEvent event;
        do XNextEvent(display_, &event);
        while (event.type != MapNotify);
        XSync(display_, False);
    }
    ~HelperWindow()
    {
        if (display_) XCloseDisplay(display_);
    }
    bool isOpen() const { return display_ != nullptr; }

    void read()
    {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == ButtonPress || event.type == ButtonRelease)
                buttons.push_back({event.type == ButtonPress, event.xbutton.button, event.xbutton.x, event.xbutton.y,
                                   event.xbutton.state});
        }
    }
    std::vector<Button> buttonsOf(unsigned button) const
    {
        std::vector<Button> out;
        for (const Button& b : buttons)
            if (b.button == button) out.push_back(b);
        return out;
    }

    std::vector<Button> buttons;

private:
    Display* display_ = nullptr;
    Window window_ = 0;
};

// The person at the mouse, through XTest on a connection of its own.
class User {
public:
    explicit User(const QString& name) : display_(XOpenDisplay(name.toLocal8Bit().constData())) {}
    ~User()
    {
        if (display_) XCloseDisplay(display_);
    }
    void moveTo(int x, int y) { XTestFakeMotionEvent(display_, -1, x, y, CurrentTime), XSync(display_, False); }
    void button(unsigned button, bool down) { XTestFakeButtonEvent(display_, button, down, CurrentTime), XSync(display_, False); }
    void key(KeySym keysym, bool down)
    {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down, CurrentTime);
        XSync(display_, False);
    }

private:
    Display* display_;
};

MouseTrigger hold(double seconds, std::uint64_t modifiers = 0)
{
    return MouseTrigger{1, modifiers, seconds};
}

GraphNode triggerNode(MouseTrigger trigger)
{
    return GraphNode(TriggerDefinition{trigger, "Hold", std::nullopt}, Point{});
}

class X11RightButtonTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (testDisplay().isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
        helper = std::make_unique<HelperWindow>(testDisplay());
        user = std::make_unique<User>(testDisplay());
        tap = std::make_unique<X11RightButtonTap>(testDisplay());
        monitor = std::make_unique<RightClickHoldMonitor>(scheduler, tap.get());
        ASSERT_TRUE(helper->isOpen());
        monitor->setGraphProvider([this]() -> const Graph& { return graph; });
        monitor->setDelegate(
            &owner, [this](const MouseTrigger& t) { fired.push_back(t); }, [this] { ++releases; });
        monitor->start();
        ASSERT_TRUE(monitor->isStarted());
    }
    void TearDown() override
    {
        monitor.reset();
        tap.reset();
    }

    void setGraph(std::vector<GraphNode> nodes)
    {
        graph.nodes = std::move(nodes);
        monitor->graphChanged();
    }

    // Serves the event loop (and so the tap's connection) and reads the
    // helper's events until `enough` holds (or the deadline for events that
    // never come has passed).
    bool pumpUntil(const std::function<bool()>& enough)
    {
        const auto deadline = std::chrono::steady_clock::now() + test::eventDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            helper->read();
            if (enough()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A left click as a marker: once the helper has it, everything before it
    // has been delivered.
    void clickMarker()
    {
        user->button(Button1, true);
        user->button(Button1, false);
        ASSERT_TRUE(pumpUntil([&] { return helper->buttonsOf(Button1).size() == 2; }));
    }

    ManualScheduler scheduler;
    std::unique_ptr<HelperWindow> helper;
    std::unique_ptr<User> user;
    std::unique_ptr<X11RightButtonTap> tap;
    std::unique_ptr<RightClickHoldMonitor> monitor;
    Graph graph;
    QObject owner;
    std::vector<MouseTrigger> fired;
    int releases = 0;
};

}  // namespace

TEST_F(X11RightButtonTapTest, WithoutHoldTriggerNoGrabAndTheHelperSeesANormalClick)
{
    setGraph({triggerNode(hold(0))});
    EXPECT_FALSE(tap->isGrabInstalled());
    user->moveTo(50, 60);
    user->button(Button3, true);
    user->button(Button3, false);
    // No event loop needed: nothing freezes the pointer.
    const auto deadline = std::chrono::steady_clock::now() + test::eventDeadline;
    while (helper->buttonsOf(Button3).size() < 2 && std::chrono::steady_clock::now() < deadline) helper->read();
    const auto buttons = helper->buttonsOf(Button3);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0].press);
    EXPECT_EQ(buttons[0].x, 50);
    EXPECT_EQ(buttons[0].y, 60);
    EXPECT_EQ(monitor->state(), State::idle);
}

TEST_F(X11RightButtonTapTest, HoldFiresAtTheShortestTimeAndTheHelperSeesNothingOfThePress)
{
    setGraph({triggerNode(hold(0.6)), triggerNode(hold(0.4))});
    EXPECT_TRUE(tap->isGrabInstalled());
    user->moveTo(120, 80);
    user->button(Button3, true);
    ASSERT_TRUE(pumpUntil([&] { return monitor->state() == State::pending; }));
    scheduler.advance(0.39);
    scheduler.runPending();
    EXPECT_TRUE(fired.empty());
    scheduler.advance(0.01);
    scheduler.runPending();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(fired[0].holdSeconds, 0.4);

    user->moveTo(300, 200);  // after the hold fired, moving is free
    user->button(Button3, false);
    ASSERT_TRUE(pumpUntil([&] { return monitor->state() == State::idle; }));
    scheduler.runPending();
    EXPECT_EQ(releases, 1);
    clickMarker();
    EXPECT_TRUE(helper->buttonsOf(Button3).empty());
}

TEST_F(X11RightButtonTapTest, QuickClickReachesTheHelperOnceAtThePressLocation)
{
    setGraph({triggerNode(hold(0.5))});
    user->moveTo(150, 90);
    user->button(Button3, true);
    ASSERT_TRUE(pumpUntil([&] { return monitor->state() == State::pending; }));
    user->moveTo(154, 93);  // within the tolerance
    user->button(Button3, false);
    ASSERT_TRUE(pumpUntil([&] { return helper->buttonsOf(Button3).size() >= 2; }));
    clickMarker();
    const auto buttons = helper->buttonsOf(Button3);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0].press);
    EXPECT_EQ(buttons[0].x, 150);
    EXPECT_EQ(buttons[0].y, 90);
    EXPECT_FALSE(buttons[1].press);
    // The replay was not caught again, and the grab is back for the next press.
    EXPECT_EQ(monitor->state(), State::idle);
    EXPECT_TRUE(tap->isGrabInstalled());
    scheduler.advance(1);
    scheduler.runPending();
    EXPECT_TRUE(fired.empty());
}

TEST_F(X11RightButtonTapTest, PressWithoutMatchingTriggerIsPassedOnAtOnce)
{
    setGraph({triggerNode(hold(0.5, ModifierFlags::command))});
    ASSERT_TRUE(tap->isGrabInstalled());
    user->moveTo(200, 100);
    user->button(Button3, true);
    user->button(Button3, false);
    ASSERT_TRUE(pumpUntil([&] { return helper->buttonsOf(Button3).size() == 2; }));
    EXPECT_EQ(helper->buttonsOf(Button3)[0].x, 200);
    EXPECT_EQ(monitor->state(), State::idle);
}

TEST_F(X11RightButtonTapTest, DragBeyondToleranceReachesTheHelperAsAWholeDragAtRelease)
{
    setGraph({triggerNode(hold(0.5))});
    user->moveTo(100, 100);
    user->button(Button3, true);
    ASSERT_TRUE(pumpUntil([&] { return monitor->state() == State::pending; }));
    user->moveTo(180, 140);
    ASSERT_TRUE(pumpUntil([&] { return monitor->state() == State::dragging; }));
    EXPECT_TRUE(helper->buttonsOf(Button3).empty());
    user->moveTo(220, 160);
    user->button(Button3, false);
    ASSERT_TRUE(pumpUntil([&] { return helper->buttonsOf(Button3).size() >= 2; }));
    clickMarker();
    const auto buttons = helper->buttonsOf(Button3);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].x, 100);
    EXPECT_EQ(buttons[0].y, 100);
    EXPECT_EQ(buttons[1].x, 220);
    EXPECT_EQ(buttons[1].y, 160);
    EXPECT_TRUE(fired.empty());
}

TEST_F(X11RightButtonTapTest, StoppingLiftsTheGrab)
{
    setGraph({triggerNode(hold(0.5))});
    ASSERT_TRUE(tap->isGrabInstalled());
    monitor->stop();
    user->moveTo(60, 60);
    user->button(Button3, true);
    user->button(Button3, false);
    const auto deadline = std::chrono::steady_clock::now() + test::eventDeadline;
    while (helper->buttonsOf(Button3).size() < 2 && std::chrono::steady_clock::now() < deadline) helper->read();
    EXPECT_EQ(helper->buttonsOf(Button3).size(), 2u);
}

TEST_F(X11RightButtonTapTest, ReplayedClickCarriesThePressModifiersEvenWhenLetGoBefore)
{
    setGraph({triggerNode(hold(0.5, ModifierFlags::command))});
    user->moveTo(80, 70);
    user->key(XK_Control_L, true);
    user->button(Button3, true);
    ASSERT_TRUE(pumpUntil([&] { return monitor->state() == State::pending; }));
    user->key(XK_Control_L, false);  // let go before the button
    user->button(Button3, false);
    ASSERT_TRUE(pumpUntil([&] { return helper->buttonsOf(Button3).size() >= 2; }));
    const auto buttons = helper->buttonsOf(Button3);
    EXPECT_TRUE(buttons[0].state & ControlMask);
    clickMarker();
    // The borrowed Control key is up again afterwards.
    EXPECT_FALSE(helper->buttonsOf(Button1)[0].state & ControlMask);
}
