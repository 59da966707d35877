// Where the lens looks, what its capture reads and how it enlarges.
#include "Petal/Runtime/ZoomFrameSampler.h"
#include "Petal/Runtime/ZoomLensGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;

namespace {

const QRectF fullHD(0, 0, 1920, 1080);
const QSizeF defaultLens(320, 220);

// A picture whose every pixel says where it is: red = x, green = y.
QImage coordinates(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, 128));
    return image;
}

QImage checkerboard(QSize size, int square)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, ((x / square + y / square) % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

}  // namespace

TEST(ZoomLensGeometry, TheVisibleRectangleIsCentredOnTheCursorAndStaysOnTheDisplay)
{
    const struct {
        const char* what;
        QPointF cursor;
        QRectF display;
        QSizeF lens;
        double magnification;
        QRectF visible;
    } cases[] = {
        {"middle, 2x", {960, 540}, fullHD, defaultLens, 2, {880, 485, 160, 110}},
        {"middle, 4x", {960, 540}, fullHD, defaultLens, 4, {920, 512.5, 80, 55}},
        {"0.5x shows what 1x shows", {960, 540}, fullHD, defaultLens, 0.5, {800, 430, 320, 220}},
        {"1x", {960, 540}, fullHD, defaultLens, 1, {800, 430, 320, 220}},
        {"left edge", {10, 540}, fullHD, defaultLens, 2, {0, 485, 160, 110}},
        {"top left corner", {0, 0}, fullHD, defaultLens, 2, {0, 0, 160, 110}},
        {"bottom right corner", {1915, 1075}, fullHD, defaultLens, 2, {1760, 970, 160, 110}},
        {"off the display", {2500, -40}, fullHD, defaultLens, 2, {1760, 0, 160, 110}},
        {"wider than the display", {960, 540}, fullHD, {3000, 220}, 1, {0, 430, 1920, 220}},
        {"larger than the display", {5, 5}, {0, 0, 300, 200}, defaultLens, 1, {0, 0, 300, 200}},
        {"second display", {2020, 50}, {1920, 0, 1280, 1024}, defaultLens, 2, {20, 0, 160, 110}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomLensGeometry::visibleRect(c.cursor, c.display, c.lens, c.magnification), c.visible) << c.what;
}

TEST(ZoomLensGeometry, WholeMagnificationsUseNearestSampling)
{
    const struct {
        double magnification;
        bool nearest;
    } cases[] = {{2, true}, {2.0005, true}, {1.9995, true}, {2.002, false}, {1.5, false},
                 {6, true}, {1, true},      {0.5, false},   {2.5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoomLensGeometry::usesNearestSampling(c.magnification), c.nearest) << c.magnification;
}

TEST(ZoomLensGeometry, TheFrameRateFollowsTheScreenUnderTheCursor)
{
    const std::vector<DisplayScreen> screens{{fullHD, fullHD, 1, 60}, {QRectF(1920, 0, 1280, 1024), {}, 1, 144},
                                             {QRectF(0, 1080, 800, 600), {}, 1, 30}};
    EXPECT_EQ(ZoomLensGeometry::maximumFramesPerSecond({100, 100}, screens), 60);
    EXPECT_EQ(ZoomLensGeometry::maximumFramesPerSecond({2000, 100}, screens), 144);
    EXPECT_EQ(ZoomLensGeometry::maximumFramesPerSecond({100, 1200}, screens), 60);  // never below 60
    EXPECT_EQ(ZoomLensGeometry::maximumFramesPerSecond({-500, -500}, screens), 60);  // the main screen's
    EXPECT_EQ(ZoomLensGeometry::maximumFramesPerSecond({100, 100}, {}), 60);
    EXPECT_EQ(ZoomLensGeometry::displayFor({2000, 100}, screens)->frame, QRectF(1920, 0, 1280, 1024));
    EXPECT_EQ(ZoomLensGeometry::displayFor({-500, -500}, screens)->frame, fullHD);
    EXPECT_FALSE(ZoomLensGeometry::displayFor({0, 0}, {}));
}

TEST(ZoomLensGeometry, CornersAreRoundedOrTheLensIsACircle)
{
    PetalZoomToCursorConfig config;
    EXPECT_EQ(ZoomLensGeometry::cornerRadius(config), 18);
    config.lensShape = PetalZoomToCursorConfig::LensShape::circle;
    config.width = 300;
    EXPECT_EQ(ZoomLensGeometry::cornerRadius(config), 150);
}

TEST(ZoomLensGeometry, TheCaptureReadsTheVisibleRectangleWithRoomForTheFilter)
{
    const DisplayScreen main{fullHD, fullHD, 1, 60};
    const DisplayScreen second{QRectF(1920, 0, 1280, 1024), {}, 1, 60};
    const DisplayScreen retina{QRectF(0, 0, 960, 540), {}, 2, 60};
    const struct {
        const char* what;
        QRectF visible;
        DisplayScreen display;
        QRect area;
        QRectF source;
    } cases[] = {
        {"middle", {880, 485, 160, 110}, main, {877, 482, 166, 116}, {3, 3, 160, 110}},
        {"top left corner", {0, 0, 160, 110}, main, {0, 0, 163, 113}, {0, 0, 160, 110}},
        {"bottom right corner", {1760, 970, 160, 110}, main, {1757, 967, 163, 113}, {3, 3, 160, 110}},
        {"fractions", {920, 512.5, 80, 55}, main, {917, 509, 86, 62}, {3, 3.5, 80, 55}},
        {"second display", {20, 0, 160, 110}, second, {1937, 0, 166, 113}, {3, 0, 160, 110}},
        {"two pixels a point", {100, 100, 80, 55}, retina, {197, 197, 166, 116}, {3, 3, 160, 110}},
    };
    for (const auto& c : cases) {
        const ZoomLensGeometry::CaptureArea area = ZoomLensGeometry::captureArea(c.visible, c.display);
        EXPECT_EQ(area.area, c.area) << c.what;
        EXPECT_EQ(area.source, c.source) << c.what;
    }
}

TEST(ZoomFrameSampler, WholeFactorsEnlargePixelsAsCrispBlocks)
{
    const QImage source = coordinates({64, 64});
    for (int factor : {2, 3, 6}) {
        QImage out;
        const QRectF rect(10, 20, 96.0 / factor, 48.0 / factor);
        ZoomFrameSampler::sample(source, rect, QSize(96, 48), true, out);
        ASSERT_EQ(out.size(), QSize(96, 48));
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 96; ++x)
                ASSERT_EQ(out.pixel(x, y), source.pixel(10 + x / factor, 20 + y / factor))
                    << "factor " << factor << " at " << x << "," << y;
    }
}

TEST(ZoomFrameSampler, TheFilterNeverReadsOutsideTheSourceNorLeavesTheRange)
{
    const QImage board = checkerboard({32, 32}, 1);  // the hardest case: every pixel flips
    for (const QRectF rect : {QRectF(0, 0, 21.3, 21.3), QRectF(-3, -3, 12, 12), QRectF(25, 25, 9.5, 9.5),
                              QRectF(0, 0, 32, 32), QRectF(31.5, 0, 0.5, 32)}) {
        QImage out;
        ZoomFrameSampler::sample(board, rect, QSize(53, 47), false, out);
        bool flat = true;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QRgb p = out.pixel(x, y);
                ASSERT_EQ(qAlpha(p), 255);
                ASSERT_EQ(qRed(p), qGreen(p));  // the grey stays grey: no channel ran over
                ASSERT_EQ(qGreen(p), qBlue(p));
                if (qRed(p) != qRed(out.pixel(0, 0))) flat = false;
            }
        EXPECT_FALSE(flat) << "the board was lost";
    }

    // Past the edge, the edge pixels repeat.
    QImage framed(8, 8, QImage::Format_RGB32);
    framed.fill(qRgb(200, 10, 10));
    QImage out;
    ZoomFrameSampler::sample(framed, QRectF(-4, -4, 16, 16), QSize(30, 30), false, out);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(out.pixel(x, y), qRgb(200, 10, 10)) << x << "," << y;
    ZoomFrameSampler::sample(framed, QRectF(-4, -4, 16, 16), QSize(30, 30), true, out);
    EXPECT_EQ(out.pixel(0, 0), qRgb(200, 10, 10));

    // One pixel is all there is.
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(qRgb(1, 2, 3));
    ZoomFrameSampler::sample(dot, QRectF(0, 0, 1, 1), QSize(7, 5), false, out);
    EXPECT_EQ(out.pixel(6, 4), qRgb(1, 2, 3));
}

TEST(ZoomFrameSampler, TheFilterKeepsFlatAreasAndSmoothRamps)
{
    // The weights of the Catmull-Rom filter add up to one.
    for (float f : {0.0f, 0.25f, 0.5f, 0.9f})
        EXPECT_NEAR(ZoomFrameSampler::catmullRom(-1 - f) + ZoomFrameSampler::catmullRom(-f) +
                        ZoomFrameSampler::catmullRom(1 - f) + ZoomFrameSampler::catmullRom(2 - f),
                    1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(ZoomFrameSampler::catmullRom(0), 1);
    EXPECT_FLOAT_EQ(ZoomFrameSampler::catmullRom(1), 0);
    EXPECT_FLOAT_EQ(ZoomFrameSampler::catmullRom(2.5f), 0);

    const QImage source = coordinates({64, 64});
    QImage out;
    ZoomFrameSampler::sample(source, QRectF(8, 8, 40, 40), QSize(60, 60), false, out);  // 1.5x
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            // A linear ramp comes out as the same ramp, sampled at the pixel centres.
            const double expectX = 8 + (x + 0.5) / 1.5 - 0.5;
            const double expectY = 8 + (y + 0.5) / 1.5 - 0.5;
            ASSERT_NEAR(qRed(out.pixel(x, y)), expectX, 1.0) << x << "," << y;
            ASSERT_NEAR(qGreen(out.pixel(x, y)), expectY, 1.0) << x << "," << y;
            ASSERT_EQ(qBlue(out.pixel(x, y)), 128);
        }
}
