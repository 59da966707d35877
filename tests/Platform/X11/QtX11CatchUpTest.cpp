// Work that waits until Qt has handled what other X clients did before:
// the application on the test display through Qt's xcb platform, and
// another client acting on its window as a window manager would.
#include "Platform/X11/OrderOfWorks.h"
#include "Platform/X11/QtX11CatchUp.h"
#include "Support/TestDisplay.h"
#include "Support/WaitFor.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// Xlib's macros after Qt's headers.
#include "Support/WindowManagerActs.h"

#include <functional>
#include <memory>
#include <vector>

using namespace vantrel;
using vantrel::test::minimise;
using vantrel::test::waitFor;

namespace {

class QtX11CatchUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the test display (VANTREL_TEST_DISPLAY)";
        other_ = XOpenDisplay(test::testDisplay().toLocal8Bit().constData());
        ASSERT_TRUE(other_);
        window.setGeometry(100, 100, 400, 300);
        window.show();
        ASSERT_TRUE(waitFor([&] { return window.windowHandle()->isExposed(); }));
    }
    void TearDown() override
    {
        if (other_) XCloseDisplay(other_);
    }

    Display* other() const { return other_; }
    Window id() const { return static_cast<Window>(window.winId()); }

    QWidget window;

private:
    Display* other_ = nullptr;
};

}  // namespace

// The other client's requests are done (XSync) before the work is handed
// over, and nothing in between lets Qt read its events.
TEST_F(QtX11CatchUpTest, TheWorkMeetsTheWindowAsAnotherClientLeftIt)
{
    const struct {
        const char* what;
        std::function<void(Display*, Window)> change;
        std::function<bool(const QWidget&)> seen;
    } cases[] = {
        {"minimised", minimise,
         [](const QWidget& w) { return w.isMinimized() && !w.windowHandle()->isExposed(); }},
        {"moved", [](Display* display, Window window) { XMoveWindow(display, window, 700, 500); },
         [](const QWidget& w) { return w.pos() == QPoint(700, 500); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QtX11CatchUp catchUp;
        c.change(other(), id());
        XSync(other(), False);
        bool ran = false;
        bool seen = false;
        catchUp.afterPendingEvents([&] {
            ran = true;
            seen = c.seen(window);
        });
        ASSERT_TRUE(waitFor([&] { return ran; }));
        EXPECT_TRUE(seen);
    }
}

TEST_F(QtX11CatchUpTest, WorksRunInTheOrderGiven)
{
    QtX11CatchUp catchUp;
    EXPECT_EQ(test::orderOfThreeWorks(catchUp), (std::vector<int>{1, 2, 3}));
}

// What waits when it goes (the application quitting) is never run.
TEST_F(QtX11CatchUpTest, WorkStillWaitingWhenItGoesIsDropped)
{
    bool dropped = false;
    auto going = std::make_unique<QtX11CatchUp>();
    going->afterPendingEvents([&dropped] { dropped = true; });
    going.reset();
    // A later mark comes after the dropped one's.
    QtX11CatchUp later;
    bool ran = false;
    later.afterPendingEvents([&ran] { ran = true; });
    ASSERT_TRUE(waitFor([&] { return ran; }));
    EXPECT_FALSE(dropped);
}
