#pragma once

// The screen tools on the test display: the application on Qt's xcb
// platform with the X11 backends, and another X client that posts input
// through XTest and looks at what the screen shows. Include after every Qt
// header: Xlib's macros come with it.
#include <gtest/gtest.h>

#include "Platform/X11/X11ScreenCapture.h"
#include "Platform/X11/X11ScreenLayout.h"
#include "Platform/X11/XInputRawEventService.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "Support/OtherXClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// After Qt: Xlib's macros would break Qt's headers.
#include "Support/X11RootScreenshot.h"

#include <cmath>
#include <memory>
#include <vector>

namespace vantrel::test {

class ScreenToolsOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the test display (VANTREL_TEST_DISPLAY)";
        client = std::make_unique<OtherXClient>(testDisplay());
        ASSERT_TRUE(client->display());
        input = std::make_unique<XInputRawEventService>(testDisplay());
        screens = std::make_unique<X11ScreenLayout>(testDisplay());
        capture = std::make_unique<X11ScreenCapture>(testDisplay());
    }
    void TearDown() override
    {
        if (client && buttonDown_) releaseButton();
        QApplication::processEvents();
    }

    Display* display() const { return client->display(); }

    // Moves the pointer and waits until this application sees it there.
    void pointAt(QPoint at)
    {
        client->moveTo(at.x(), at.y());
        waitFor([&] { return QCursor::pos() == at; });
    }
    void pressButton()
    {
        XTestFakeButtonEvent(display(), 1, True, CurrentTime);
        XSync(display(), False);
        buttonDown_ = true;
    }
    void releaseButton()
    {
        XTestFakeButtonEvent(display(), 1, False, CurrentTime);
        XSync(display(), False);
        buttonDown_ = false;
    }
    // A drag with the left button through the points, as a hand would,
    // `steps` moves between two points.
    void drag(const std::vector<QPointF>& points, int steps = 8)
    {
        pointAt(points.front().toPoint());
        pressButton();
        QApplication::processEvents();
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int step = 1; step <= steps; ++step) {
                const QPointF at = points[i - 1] + (points[i] - points[i - 1]) * step / steps;
                client->moveTo(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
                QApplication::processEvents();
            }
        pointAt(points.back().toPoint());
        releaseButton();
    }
    void click(QPoint at)
    {
        pointAt(at);
        client->click(1);
    }
    // Runs the event loop until `done` holds.
    template <class Predicate>
    bool eventually(Predicate done)
    {
        return waitFor([&] {
            QApplication::processEvents();
            return done();
        });
    }
    bool isViewable(WId window)
    {
        XWindowAttributes attributes{};
        XSync(display(), False);
        return XGetWindowAttributes(display(), static_cast<Window>(window), &attributes)
               && attributes.map_state == IsViewable;
    }
    // Waits until the window is on the screen.
    bool mapped(QWidget* window)
    {
        return eventually([&] { return window && isViewable(window->winId()); });
    }
    // Where the X server has the window.
    QRect frameOf(WId window)
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display(), static_cast<Window>(window), &attributes);
        return {attributes.x, attributes.y, attributes.width, attributes.height};
    }
    // What the screen shows in `area`.
    QImage screenshot(const QRect& area)
    {
        XSync(display(), False);
        return test::rootScreenshot(display(), area);
    }
    QRgb screenPixel(QPoint at) { return screenshot(QRect(at, QSize(1, 1))).pixel(0, 0); }
    static void saveArtifact(const QImage& image, const QString& name)
    {
        const QString folder = QStringLiteral(VANTREL_TEST_ARTIFACTS);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    std::unique_ptr<OtherXClient> client;
    std::unique_ptr<XInputRawEventService> input;
    std::unique_ptr<X11ScreenLayout> screens;
    std::unique_ptr<X11ScreenCapture> capture;

private:
    bool buttonDown_ = false;
};

}  // namespace vantrel::test
