// The screen capture against the real X server: windows of other clients,
// one of them left out.
#include <gtest/gtest.h>  // before Xlib, which defines None

#include "Platform/X11/X11ScreenCapture.h"
#include "Support/OtherXClient.h"

#include <QImage>

#include <X11/Xlib.h>

using namespace vantrel;
using namespace vantrel::test;

namespace {

constexpr unsigned long blue = 0x2050c0;
constexpr unsigned long orange = 0xf0a030;
constexpr unsigned long green = 0x30c060;

// A window of another client whose background the server paints itself: a
// checkerboard of 10-pixel squares, blue at the top-left.
Window patternWindow(OtherXClient& client, QRect frame)
{
    Display* display = client.display();
    const Window root = DefaultRootWindow(display);
    const Pixmap tile = XCreatePixmap(display, root, 20, 20, static_cast<unsigned>(DefaultDepth(display, 0)));
    GC gc = XCreateGC(display, tile, 0, nullptr);
    XSetForeground(display, gc, blue);
    XFillRectangle(display, tile, gc, 0, 0, 20, 20);
    XSetForeground(display, gc, orange);
    XFillRectangle(display, tile, gc, 10, 0, 10, 10);
    XFillRectangle(display, tile, gc, 0, 10, 10, 10);
    XFreeGC(display, gc);
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = tile;
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display, root, frame.x(), frame.y(), static_cast<unsigned>(frame.width()),
                                        static_cast<unsigned>(frame.height()), 0, CopyFromParent, InputOutput,
                                        CopyFromParent, CWBackPixmap | CWOverrideRedirect, &attributes);
    XFreePixmap(display, tile);
    XMapRaised(display, window);
    XSync(display, False);
    return window;
}

Window plainWindow(OtherXClient& client, QRect frame, unsigned long color)
{
    Display* display = client.display();
    XSetWindowAttributes attributes{};
    attributes.background_pixel = color;
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), frame.x(), frame.y(),
                                        static_cast<unsigned>(frame.width()), static_cast<unsigned>(frame.height()), 0,
                                        CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect,
                                        &attributes);
    XMapRaised(display, window);
    XSync(display, False);
    return window;
}

unsigned long rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

class X11ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (testDisplay().isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
        client = std::make_unique<OtherXClient>(testDisplay());
        ASSERT_TRUE(client->display());
    }
    std::unique_ptr<OtherXClient> client;
};

}  // namespace

TEST_F(X11ScreenCaptureTest, ItReadsTheScreenWithoutTheWindowsItLeavesOut)
{
    patternWindow(*client, {100, 100, 400, 300});
    const Window cover = plainWindow(*client, {200, 150, 100, 100}, green);

    X11ScreenCapture capture(testDisplay());
    EXPECT_TRUE(capture.hasAccess());
    std::string error;
    auto everything = capture.open({}, error);
    ASSERT_TRUE(everything) << error;
    QImage image;
    ASSERT_TRUE(everything->capture(QRect(190, 140, 120, 120), image, error)) << error;
    ASSERT_EQ(image.size(), QSize(120, 120));
    EXPECT_EQ(rgbAt(image, 60, 60), green);  // the cover, as the screen shows it
    everything.reset();

    auto session = capture.open({static_cast<std::uintptr_t>(cover)}, error);
    ASSERT_TRUE(session) << error;
    ASSERT_TRUE(session->capture(QRect(190, 140, 120, 120), image, error)) << error;
    // Under the cover: the pattern, square by square (screen x 250 is pattern x 150).
    for (int y = 0; y < 120; y += 3)
        for (int x = 0; x < 120; x += 3) {
            const int px = 190 + x - 100;
            const int py = 140 + y - 100;
            const unsigned long expected = ((px / 10 + py / 10) % 2 == 0) ? blue : orange;
            ASSERT_EQ(rgbAt(image, x, y), expected) << "at " << x << "," << y;
        }
}

TEST_F(X11ScreenCaptureTest, PartsOffTheScreenAreBlackAndAreasMayChange)
{
    const Window window = plainWindow(*client, {1880, 1040, 40, 40}, orange);
    X11ScreenCapture capture(testDisplay());
    std::string error;
    auto session = capture.open({}, error);
    ASSERT_TRUE(session) << error;
    QImage image;
    ASSERT_TRUE(session->capture(QRect(1900, 1060, 40, 40), image, error)) << error;
    EXPECT_EQ(rgbAt(image, 5, 5), orange);
    EXPECT_EQ(rgbAt(image, 35, 35), 0u);
    // A smaller and then a larger area reuse the session.
    ASSERT_TRUE(session->capture(QRect(1890, 1050, 8, 8), image, error)) << error;
    EXPECT_EQ(image.size(), QSize(8, 8));
    EXPECT_EQ(rgbAt(image, 4, 4), orange);
    ASSERT_TRUE(session->capture(QRect(0, 0, 1920, 1080), image, error)) << error;
    EXPECT_EQ(rgbAt(image, 1900, 1060), orange);
    XDestroyWindow(client->display(), window);
    XSync(client->display(), False);
    // A window gone between two frames is simply no longer there.
    ASSERT_TRUE(session->capture(QRect(1890, 1050, 8, 8), image, error)) << error;
    EXPECT_NE(rgbAt(image, 4, 4), orange);
}
