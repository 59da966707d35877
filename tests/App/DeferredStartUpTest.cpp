#include "App/DeferredStartUp.h"

#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantrel;

TEST(DeferredStartUpTest, WorkWaitsForTheFirstWindowToBePainted)
{
    test::ManualScheduler scheduler;
    DeferredStartUp startUp(scheduler);
    int ran = 0;
    startUp.add([&] { ++ran; });
    QWidget window;
    window.resize(200, 100);
    startUp.waitFor(&window);
    QTest::qWait(50);  // turns of the event loop before the window shows
    EXPECT_EQ(ran, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran == 1; }, test::eventDeadlineMilliseconds));
    EXPECT_TRUE(startUp.hasEnded());
    startUp.add([&] { ran += 10; });  // once start-up has ended, work runs at once
    EXPECT_EQ(ran, 11);
}

TEST(DeferredStartUpTest, WithoutAWindowTheWorkRunsAtTheNextTurn)
{
    test::ManualScheduler scheduler;
    DeferredStartUp startUp(scheduler);
    bool ran = false;
    startUp.add([&] { ran = true; });
    EXPECT_FALSE(ran);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, test::eventDeadlineMilliseconds));
    // A window opened later changes nothing.
    QWidget window;
    startUp.waitFor(&window);
    EXPECT_TRUE(startUp.hasEnded());
}

TEST(DeferredStartUpTest, AWindowThatIsNeverPaintedOrGoesAwayEndsStartUpAnyway)
{
    {
        test::ManualScheduler scheduler;
        DeferredStartUp startUp(scheduler);
        bool ran = false;
        startUp.add([&] { ran = true; });
        QWidget hidden;
        startUp.waitFor(&hidden);
        QTest::qWait(50);
        scheduler.advance(DeferredStartUp::patienceSeconds - 0.1);
        EXPECT_FALSE(ran);
        scheduler.advance(0.2);
        EXPECT_TRUE(ran);
    }
    {
        test::ManualScheduler scheduler;
        DeferredStartUp startUp(scheduler);
        bool ran = false;
        startUp.add([&] { ran = true; });
        auto closed = std::make_unique<QWidget>();
        startUp.waitFor(closed.get());
        closed.reset();
        // Never from inside the window's destructor, where the work would
        // meet a window half gone: at the next turn of the event loop.
        EXPECT_FALSE(ran);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, test::eventDeadlineMilliseconds));
    }
}

TEST(DeferredStartUpTest, OnceAbandonedNoWorkRunsNeitherWaitingNorAddedLater)
{
    struct Case {
        const char* when;
        std::function<void(DeferredStartUp&, std::unique_ptr<QWidget>&, test::ManualScheduler&)> then;
    };
    const Case cases[] = {
        {"the window is painted",
         [](DeferredStartUp&, std::unique_ptr<QWidget>& window, test::ManualScheduler&) { window->show(); }},
        {"the window goes away",
         [](DeferredStartUp&, std::unique_ptr<QWidget>& window, test::ManualScheduler&) { window.reset(); }},
        {"the patience runs out",
         [](DeferredStartUp&, std::unique_ptr<QWidget>&, test::ManualScheduler& scheduler) {
             scheduler.advance(DeferredStartUp::patienceSeconds + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        test::ManualScheduler scheduler;
        DeferredStartUp startUp(scheduler);
        int ran = 0;
        startUp.add([&] { ++ran; });
        auto window = std::make_unique<QWidget>();
        window->resize(200, 100);
        startUp.waitFor(window.get());
        startUp.abandon();
        c.then(startUp, window, scheduler);
        startUp.add([&] { ++ran; });
        QTest::qWait(100);  // turns of the event loop in which nothing may run
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(startUp.wasAbandoned());
    }
}
