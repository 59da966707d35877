// Each X connection of ours, on an X server of the test's own that then
// ends, as the display does at log-out. Xlib's default would end the whole
// process from inside the first request that finds the connection gone: a
// test that comes back from those requests has its answer.
#include "Platform/ScreenCapture.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/X11RightButtonTap.h"
#include "Platform/X11/X11ScreenCapture.h"
#include "Support/PrivateServers.h"
#include "Support/WaitFor.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

using namespace vantrel;

namespace {

class X11ConnectionLossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start: " << server.output();
        X11Connection::setLossHandler([this] { ++lossesTold; });
    }
    void TearDown() override { X11Connection::setLossHandler({}); }

    // Runs what the event loop has queued, the loss's notice included.
    static void settle() { QCoreApplication::processEvents(); }

    test::PrivateXServer server;
    int lossesTold = 0;
};

}  // namespace

TEST_F(X11ConnectionLossTest, RequestsAfterTheServerEndedReturnAtOnceAndTheLossIsToldOnce)
{
    const std::unique_ptr<X11Connection> first = X11Connection::open(server.display());
    const std::unique_ptr<X11Connection> second = X11Connection::open(server.display());
    ASSERT_TRUE(first && second);
    EXPECT_NE(XInternAtom(first->display(), "WM_PROTOCOLS", False), static_cast<Atom>(None));
    EXPECT_FALSE(first->isLost());

    server.end();
    // Requests that wait for an answer, requests that only send, and the
    // events that were waited for.
    XSync(first->display(), False);
    EXPECT_TRUE(first->isLost());
    // (What a reply would have held is left undefined.)
    XInternAtom(first->display(), "VANTREL_AFTER_THE_END", False);
    XUngrabPointer(first->display(), CurrentTime);
    XFlush(first->display());
    first->drainEvents();
    XSync(second->display(), False);
    EXPECT_TRUE(second->isLost());

    // Told on the event loop, not from inside Xlib, and once for both.
    EXPECT_EQ(lossesTold, 0);
    EXPECT_TRUE(test::waitFor([&] { return lossesTold > 0; }));
    settle();
    EXPECT_EQ(lossesTold, 1);
}

TEST_F(X11ConnectionLossTest, AConnectionThatOnlyWaitsForEventsFindsTheLossOnTheEventLoop)
{
    const std::unique_ptr<X11Connection> connection = X11Connection::open(server.display());
    ASSERT_TRUE(connection);
    server.end();
    EXPECT_TRUE(test::waitFor([&] { return lossesTold == 1; }));
    EXPECT_TRUE(connection->isLost());
    // Nothing wakes the connection again: its closed socket is no longer watched.
    settle();
    EXPECT_EQ(lossesTold, 1);
}

// The teardown of quitting after the display ended: the held-back right
// button is let go on a connection that is gone.
TEST_F(X11ConnectionLossTest, TheRightButtonGrabEndsOnAConnectionThatIsGone)
{
    struct PassEverything : RightButtonTap::Handler {
        RightButtonTap::Verdict rightDown(Point, std::uint64_t) override { return {}; }
        RightButtonTap::Verdict rightDrag(Point) override { return {}; }
        RightButtonTap::Verdict rightUp(Point) override { return {}; }
    } handler;
    X11RightButtonTap tap(server.display());
    ASSERT_TRUE(tap.start(handler));
    tap.setHoldingBack(true);

    server.end();
    tap.setHoldingBack(false);
    tap.setHoldingBack(true);
    tap.stop();
    EXPECT_TRUE(test::waitFor([&] { return lossesTold == 1; }));
}

// The lens reads the screen on an XCB connection of its own.
TEST_F(X11ConnectionLossTest, TheLensCaptureSaysTheDisplayIsGone)
{
    X11ScreenCapture capture(server.display());
    std::string error;
    std::unique_ptr<ScreenCaptureSession> session = capture.open({}, error);
    ASSERT_TRUE(session) << error;
    QImage image;
    ASSERT_TRUE(session->capture(QRect(0, 0, 64, 64), image, error)) << error;

    server.end();
    error.clear();
    // The first request after the end may still be written before the
    // connection notices; the next one knows.
    session->capture(QRect(0, 0, 64, 64), image, error);
    EXPECT_FALSE(session->capture(QRect(0, 0, 64, 64), image, error));
    EXPECT_EQ(error, "the connection to the X display was lost");
    session.reset();
    EXPECT_FALSE(capture.open({}, error));
    EXPECT_EQ(error, "cannot connect to the X display");
}
