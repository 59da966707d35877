// One frame of the magnifying lens at its largest box (900 x 700 points),
// as its capture thread makes it: read the part of the screen the lens
// shows (with the filter's margin), then enlarge it over the lens. Whole
// magnifications (2, 6) enlarge pixels as blocks; 2.5 shows the Catmull-Rom
// filter. The target is 8 ms a frame.
//
// "Memory" reads a picture of a desktop in memory: crop and sample alone,
// and the copy out of the captured screen. "X11" reads the X display of
// VANTREL_TEST_DISPLAY (else DISPLAY) through the lens's own capture: the
// windows under the lens composed without it and read over shared memory;
// a dozen windows of another client stand in for a desktop.
#include "Petal/Runtime/ZoomFrameSampler.h"
#include "Petal/Runtime/ZoomLensGeometry.h"
#include "Platform/Memory/MemoryScreenCapture.h"
#include "Platform/X11/X11ScreenCapture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace vantrel;

namespace {

const QSizeF largestBox(900, 700);
const DisplayScreen screen{QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1080), 1, 60};

QImage desktopPicture()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(40, 50, 80));
    for (int i = 0; i < 40; ++i)
        painter.fillRect(QRect(40 * i, 20 * i, 600, 400), QColor::fromHsv((i * 37) % 360, 120, 230));
    painter.setPen(Qt::black);
    for (int y = 0; y < 1080; y += 9) painter.drawLine(0, y, 1920, y + 40);
    return image;
}

// One frame: what the capture thread does between two waits.
void frame(ScreenCaptureSession& session, double magnification, QImage& captured, QImage& lens,
           benchmark::State& state)
{
    const QRectF visible = ZoomLensGeometry::visibleRect({960, 540}, screen.frame, largestBox, magnification);
    const ZoomLensGeometry::CaptureArea area = ZoomLensGeometry::captureArea(visible, screen);
    std::string error;
    if (!session.capture(area.area, captured, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    ZoomFrameSampler::sample(captured, area.source, largestBox.toSize(),
                             ZoomLensGeometry::usesNearestSampling(magnification), lens);
    benchmark::DoNotOptimize(lens.constBits());
}

void BM_LensFrame_Memory(benchmark::State& state)
{
    const double magnification = static_cast<double>(state.range(0)) / 10;
    MemoryScreenCapture capture;
    capture.setDesktop(desktopPicture());
    std::string error;
    const std::unique_ptr<ScreenCaptureSession> session = capture.open({}, error);
    QImage captured;
    QImage lens;
    for (auto _ : state) frame(*session, magnification, captured, lens, state);
}
BENCHMARK(BM_LensFrame_Memory)->Arg(20)->Arg(60)->Arg(25)->Unit(benchmark::kMillisecond);

// A dozen windows of another client, each with its own background, the
// server painting them.
class SampleWindows {
public:
    explicit SampleWindows(const char* name) : display_(XOpenDisplay(name))
    {
        if (!display_) return;
        for (int i = 0; i < 12; ++i) {
            XSetWindowAttributes attributes{};
            attributes.background_pixel = 0x203040u + 0x0a1408u * static_cast<unsigned long>(i);
            attributes.override_redirect = True;
            const Window window = XCreateWindow(display_, DefaultRootWindow(display_), 60 * i, 40 * i, 1100, 700, 0,
                                                CopyFromParent, InputOutput, CopyFromParent,
                                                CWBackPixel | CWOverrideRedirect, &attributes);
            XMapRaised(display_, window);
        }
        XSync(display_, False);
    }
    ~SampleWindows()
    {
        if (display_) XCloseDisplay(display_);
    }
    bool isOpen() const { return display_ != nullptr; }

private:
    Display* display_;
};

void BM_LensFrame_X11(benchmark::State& state)
{
    const char* name = std::getenv("VANTREL_TEST_DISPLAY");
    if (!name || !*name) name = std::getenv("DISPLAY");
    if (!name || !*name) {
        state.SkipWithError("no X display (VANTREL_TEST_DISPLAY or DISPLAY)");
        return;
    }
    SampleWindows windows(name);
    if (!windows.isOpen()) {
        state.SkipWithError("the X display cannot be opened");
        return;
    }
    const double magnification = static_cast<double>(state.range(0)) / 10;
    X11ScreenCapture capture{QString::fromLocal8Bit(name)};
    std::string error;
    const std::unique_ptr<ScreenCaptureSession> session = capture.open({}, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    QImage captured;
    QImage lens;
    for (auto _ : state) frame(*session, magnification, captured, lens, state);
}
BENCHMARK(BM_LensFrame_X11)->Arg(20)->Arg(60)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
