// The lens on the in-memory desktop: its capture thread reads a painted
// desktop, frames reach the lens window, and every way of closing leaves no
// capture behind.
#include "Petal/Runtime/ScreenCaptureThread.h"
#include "Petal/Runtime/ScreenToolsFixture.h"
#include "Petal/Runtime/ZoomLensWindow.h"
#include "Petal/Runtime/ZoomToCursorController.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace vantrel;
using namespace vantrel::test;

namespace {

constexpr std::uint16_t escape = 53;
constexpr std::uint16_t keyA = 0;

class ZoomToCursorControllerTest : public ScreenToolsTest {
protected:
    void SetUp() override
    {
        capture.setDesktop(checkerboardDesktop({1920, 1080}, 8));
        controller = std::make_unique<ZoomToCursorController>(
            ZoomToCursorController::Services{&scheduler, &input, &screens, &capture});
    }
    void TearDown() override
    {
        controller.reset();
        ScreenToolsTest::TearDown();
    }

    // Runs the start's steps and waits for a picture drawn in the lens.
    bool firstFrameShown()
    {
        scheduler.runPending();
        return waitFor([&] {
            QApplication::processEvents();
            return controller->panel() && controller->panel()->framesPresented() > 0;
        });
    }

    std::unique_ptr<ZoomToCursorController> controller;
};

}  // namespace

TEST_F(ZoomToCursorControllerTest, TheLensShowsTheScreenAroundThePointerEnlarged)
{
    screens.pointer = {964, 540};
    controller->toggle({});  // 2x, 320 x 220, rounded
    ZoomLensWindow* panel = controller->panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->geometry(), QRect(804, 430, 320, 220));
    EXPECT_TRUE(panel->isClickThrough());
    EXPECT_EQ(panel->statusText(), QStringLiteral("Starting zoom…"));
    EXPECT_TRUE(panel->isStatusShown());
    ASSERT_TRUE(firstFrameShown());
    EXPECT_FALSE(panel->isStatusShown());
    EXPECT_TRUE(controller->isCapturing());
    // The capture leaves the lens itself out.
    EXPECT_EQ(capture.lastExcluded(), (std::vector<std::uintptr_t>{static_cast<std::uintptr_t>(panel->winId())}));

    // 160 x 110 points around the pointer fill the lens: 8-pixel squares
    // become 16-pixel blocks, the pointer's square in the middle.
    const std::shared_ptr<const ZoomFrame> frame = controller->frameMailbox().latest();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->image.size(), QSize(320, 220));
    const QImage desktop = checkerboardDesktop({1920, 1080}, 8);
    for (int y = 0; y < 220; y += 5)
        for (int x = 0; x < 320; x += 5)
            ASSERT_EQ(frame->image.pixel(x, y), desktop.pixel(884 + x / 2, 485 + y / 2)) << x << "," << y;
    saveArtifact(panel->grab().toImage(), "zoom-lens-memory-desktop");
}

TEST_F(ZoomToCursorControllerTest, TheLensIsShownOnlyOnceItsCaptureIsOpen)
{
    std::atomic<bool> shownWhileOpening{false};
    capture.whileOpening = [&] { shownWhileOpening = controller->panel() && controller->panel()->isVisible(); };
    controller->toggle({});
    EXPECT_FALSE(controller->panel()->isVisible());
    ASSERT_TRUE(firstFrameShown());
    EXPECT_FALSE(shownWhileOpening);
    EXPECT_TRUE(controller->panel()->isVisible());
}

TEST_F(ZoomToCursorControllerTest, ToggleAgainClosesEverythingWhateverItsSettings)
{
    controller->toggle({});
    ASSERT_TRUE(firstFrameShown());
    PetalZoomToCursorConfig other;
    other.magnification = 5;
    controller->toggle(other);
    EXPECT_FALSE(controller->isOn());
    EXPECT_FALSE(controller->isCapturing());
    EXPECT_EQ(capture.liveSessions, 0);
    EXPECT_FALSE(controller->frameMailbox().latest());
    EXPECT_EQ(input.wantedInterests(), 0u);
    // Nothing is captured any more.
    const int captures = capture.captures;
    waitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(capture.captures, captures);
}

TEST_F(ZoomToCursorControllerTest, StoppingBeforeTheStartBegansNeverOpensACapture)
{
    controller->toggle({});
    controller->stop();
    scheduler.runPending();
    QApplication::processEvents();
    EXPECT_EQ(capture.opens, 0);
    EXPECT_FALSE(controller->isCapturing());
    EXPECT_FALSE(controller->isOn());
}

TEST_F(ZoomToCursorControllerTest, StoppingWhileTheCaptureOpensLeavesNoCaptureRunning)
{
    std::atomic<bool> opening{false};
    std::atomic<bool> release{false};
    capture.whileOpening = [&] {
        opening = true;
        while (!release) std::this_thread::yield();
    };
    controller->toggle({});
    scheduler.runPending();
    ASSERT_TRUE(waitFor([&] { return opening.load(); }));
    // Let the open finish only once the stop has been asked for.
    std::thread releaser([&] {
        while (!controller->captureThread().isStopping()) std::this_thread::yield();
        release = true;
    });
    controller->stop();
    releaser.join();
    EXPECT_FALSE(controller->isCapturing());
    EXPECT_EQ(capture.liveSessions, 0);
    EXPECT_EQ(capture.captures, 0);
    // Whatever the capture thread had to say is not heard: no lens returns.
    QApplication::processEvents();
    EXPECT_FALSE(controller->isOn());

    // A new lens starts afresh.
    capture.whileOpening = nullptr;
    controller->toggle({});
    EXPECT_TRUE(firstFrameShown());
}

TEST_F(ZoomToCursorControllerTest, TheLensFollowsThePointerAndAimsItsCapture)
{
    controller->toggle({});
    ASSERT_TRUE(firstFrameShown());
    movePointer({100, 1070});
    EXPECT_EQ(controller->panel()->pos(), QPoint(-60, 960));
    // Near the edge the visible rectangle stops at the screen's edge.
    EXPECT_EQ(controller->crop().rect, QRectF(20, 970, 160, 110));
    EXPECT_TRUE(waitFor([&] { return capture.lastArea() == QRect(17, 967, 166, 113); }));

    // On another screen the lens shows that screen, at its rate.
    addSecondScreen();
    movePointer({2000, 500});
    EXPECT_EQ(controller->crop().display.frame, QRectF(1920, 0, 1280, 1024));
    EXPECT_EQ(controller->crop().framesPerSecond, 144);
}

TEST_F(ZoomToCursorControllerTest, EscapeClosesTheLensAndIsSwallowedHere)
{
    controller->toggle({});
    ASSERT_TRUE(firstFrameShown());
    input.injectKey({keyA, 0, false});
    scheduler.runPending();
    EXPECT_TRUE(controller->isOn()) << "other keys do nothing";
    input.injectKey({escape, 0, false});  // typed into another application
    scheduler.runPending();
    EXPECT_FALSE(controller->isOn());
    EXPECT_FALSE(controller->isCapturing());

    controller->toggle({});
    QWidget window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(&window, &press) && press.isAccepted());
    EXPECT_FALSE(controller->isOn());
    QKeyEvent later(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    later.ignore();
    QApplication::sendEvent(&window, &later);
    EXPECT_FALSE(later.isAccepted()) << "Escape is still watched after the lens closed";
}

TEST_F(ZoomToCursorControllerTest, WithoutAccessTheLensSaysSo)
{
    capture.access = false;
    controller->toggle({});
    scheduler.runPending();
    ASSERT_TRUE(controller->panel());
    EXPECT_EQ(capture.accessRequests, 1);
    EXPECT_TRUE(controller->panel()->isVisible());
    EXPECT_EQ(controller->panel()->statusText(), QStringLiteral("This session does not let Vantrel read the screen"));
    EXPECT_FALSE(controller->isCapturing());

    // Granted when asked: the lens runs.
    controller->stop();
    capture.grantedOnRequest = true;
    controller->toggle({});
    EXPECT_TRUE(firstFrameShown());
}

TEST_F(ZoomToCursorControllerTest, ACaptureThatCannotOpenIsReportedInTheLensAndTheLog)
{
    LogCapture log;
    capture.openError = "no Composite extension";
    controller->toggle({});
    scheduler.runPending();
    ASSERT_TRUE(waitFor([&] {
        QApplication::processEvents();
        return controller->panel()->isVisible();
    }));
    EXPECT_EQ(controller->panel()->statusText(),
              QStringLiteral("Zoom capture failed: the screen could not be read through the X server."));
    EXPECT_EQ(log.count("Zoom capture failed: no Composite extension"), 1);
    EXPECT_TRUE(controller->isOn()) << "the lens stays open until it is closed";
}

TEST_F(ZoomToCursorControllerTest, OnlyTheFirstFrameIsLogged)
{
    LogCapture log;
    controller->toggle({});
    ASSERT_TRUE(firstFrameShown());
    const int captures = capture.captures;
    ASSERT_TRUE(waitFor([&] {
        QApplication::processEvents();
        return capture.captures > captures + 5 && controller->panel()->framesPresented() > 3;
    }));
    EXPECT_EQ(log.count("Zoom to Cursor frame: 166 × 116, region=true"), 1);
    EXPECT_EQ(log.count("Zoom to Cursor frame"), 1);
}

TEST_F(ZoomToCursorControllerTest, ALensOfImpossibleSizeIsKeptWithinReason)
{
    PetalZoomToCursorConfig config;
    config.width = -50;
    config.height = 1e9;
    EXPECT_EQ(ZoomToCursorController::lensSize(config), QSize(16, 4096));
    config.width = 900;
    config.height = 700;
    EXPECT_EQ(ZoomToCursorController::lensSize(config), QSize(900, 700));
}

TEST_F(ZoomToCursorControllerTest, ACircularLensIsCutRoundWithoutACompositor)
{
    screens.compositor = false;
    PetalZoomToCursorConfig config;
    config.lensShape = PetalZoomToCursorConfig::LensShape::circle;
    config.width = 240;
    config.height = 240;
    controller->toggle(config);
    ZoomLensWindow* panel = controller->panel();
    const QRegion cut = panel->mask();
    EXPECT_TRUE(cut.contains(QPoint(120, 120)));
    EXPECT_TRUE(cut.contains(QPoint(120, 2)));
    EXPECT_FALSE(cut.contains(QPoint(10, 10)));
    ASSERT_TRUE(firstFrameShown());
    saveArtifact(panel->grab().toImage(), "zoom-lens-circle-cut");
}

TEST(ScreenCaptureThread, StoppedWhileOpeningItClosesTheSessionAndSaysNothing)
{
    MemoryScreenCapture capture;
    std::atomic<bool> opening{false};
    std::atomic<bool> release{false};
    capture.whileOpening = [&] {
        opening = true;
        while (!release) std::this_thread::yield();
    };
    ScreenCaptureThread thread;
    std::atomic<int> told{0};
    thread.start(
        capture, {}, [] { return 0.01; }, [](ScreenCaptureSession&, std::string&) { return true; },
        [&](const std::optional<std::string>&) { ++told; }, [&](const std::string&) { ++told; });
    ASSERT_TRUE(waitFor([&] { return opening.load(); }));
    std::thread releaser([&] {
        while (!thread.isStopping()) std::this_thread::yield();
        release = true;
    });
    thread.stop();
    releaser.join();
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(capture.liveSessions, 0);
    EXPECT_EQ(told, 0);
}

TEST(ScreenCaptureThread, AFailedTurnEndsTheThreadWithItsError)
{
    MemoryScreenCapture capture;
    ScreenCaptureThread thread;
    std::atomic<int> turns{0};
    std::mutex mutex;
    std::string failure;
    std::atomic<bool> ended{false};
    thread.start(
        capture, {}, [] { return 0.001; },
        [&](ScreenCaptureSession&, std::string& error) {
            if (++turns < 3) return true;
            error = "display lost";
            return false;
        },
        [](const std::optional<std::string>&) {},
        [&](const std::string& error) {
            std::lock_guard lock(mutex);
            failure = error;
            ended = true;
        });
    ASSERT_TRUE(waitFor([&] { return ended.load(); }));
    thread.stop();
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(failure, "display lost");
    EXPECT_EQ(capture.liveSessions, 0);
}
