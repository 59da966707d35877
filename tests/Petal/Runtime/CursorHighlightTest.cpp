// The highlight ring on a fake clock: its window's size, its pulses, when it
// goes away, how it follows the pointer and answers clicks.
#include "Petal/Runtime/CursorHighlightController.h"
#include "Petal/Runtime/CursorHighlightPulse.h"
#include "Petal/Runtime/CursorHighlightRingWindow.h"
#include "Petal/Runtime/ScreenToolsFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrel;
using namespace vantrel::test;

namespace {

PetalCursorHighlightConfig ring(double diameter = 72, double duration = 1.25, std::int64_t pulses = 2)
{
    PetalCursorHighlightConfig config;
    config.diameter = diameter;
    config.durationSeconds = duration;
    config.pulseCount = pulses;
    return config;
}

}  // namespace

TEST(CursorHighlightPulse, PanelSideLeavesRoomAroundTheRing)
{
    const struct {
        double diameter;
        double side;
    } cases[] = {{72, 152}, {24, 104}, {10, 104}, {0, 104}, {-40, 104}, {200, 280}, {1e9, 2128}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CursorHighlightPulse::panelSide(ring(c.diameter)), c.side) << "diameter " << c.diameter;
    // A small ring keeps its own size inside the larger window.
    EXPECT_DOUBLE_EQ(CursorHighlightPulse::diameter(ring(10)), 10);
}

TEST(CursorHighlightPulse, DurationAndPeriodHaveFloors)
{
    const struct {
        double duration;
        std::int64_t pulses;
        double shown;
        double period;
    } cases[] = {
        {1.25, 2, 1.25, 0.625}, {1.25, 1, 1.25, 1.25}, {1.25, 0, 1.25, 1.25}, {1.25, -3, 1.25, 1.25},
        {1.25, 10, 1.25, 0.2},  // clamped: only about six pulses are seen
        {0, 1, 0.25, 0.25},     {-2, 1, 0.25, 0.25},   {0, 3, 0.25, 0.2},     {4, 4, 4, 1},
    };
    for (const auto& c : cases) {
        const PetalCursorHighlightConfig config = ring(72, c.duration, c.pulses);
        EXPECT_DOUBLE_EQ(CursorHighlightPulse::duration(config), c.shown) << c.duration << " s, " << c.pulses;
        EXPECT_DOUBLE_EQ(CursorHighlightPulse::period(config), c.period) << c.duration << " s, " << c.pulses;
    }
}

TEST(CursorHighlightPulse, APulseGrowsAndFadesOncePerPeriod)
{
    const PetalCursorHighlightConfig config = ring(72, 1.25, 2);  // period 0.625
    const struct {
        double elapsed;
        double scale;
        double fade;
    } cases[] = {
        {0, 0.55, 1},          {0.3125, 0.825, 0.5}, {0.46875, 0.9625, 0.25}, {0.625, 0.55, 1},
        {0.78125, 0.6875, 0.75}, {-1, 0.55, 1},      {1.25, 0.55, 1},
    };
    for (const auto& c : cases) {
        const CursorHighlightPulse::Frame frame = CursorHighlightPulse::frame(config, c.elapsed, true);
        EXPECT_NEAR(frame.scale, c.scale, 1e-9) << "at " << c.elapsed;
        EXPECT_NEAR(frame.fade, c.fade, 1e-9) << "at " << c.elapsed;
    }
    // Just before a period ends the ring is nearly 1.1 times the diameter and nearly gone.
    const CursorHighlightPulse::Frame late = CursorHighlightPulse::frame(config, 0.6249, true);
    EXPECT_GT(late.scale, 1.099);
    EXPECT_LT(late.fade, 0.001);
    // A resting ring, whenever.
    for (double elapsed : {0.0, 0.3, 7.0})
        EXPECT_EQ(CursorHighlightPulse::frame(config, elapsed, false), (CursorHighlightPulse::Frame{0.55, 0.95}));
}

class CursorHighlightControllerTest : public ScreenToolsTest {
protected:
    void SetUp() override
    {
        controller = std::make_unique<CursorHighlightController>(
            CursorHighlightController::Services{&scheduler, &input, &screens});
    }
    void TearDown() override
    {
        controller.reset();
        ScreenToolsTest::TearDown();
    }
    std::unique_ptr<CursorHighlightController> controller;
};

TEST_F(CursorHighlightControllerTest, TheRingOpensCentredOnThePointerAndLetsClicksThrough)
{
    screens.pointer = {400, 300};
    controller->show(ring());
    CursorHighlightRingWindow* panel = controller->panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->geometry(), QRect(324, 224, 152, 152));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isClickThrough());
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    // Following the pointer is all it listens to by default.
    EXPECT_EQ(input.wantedInterests(), unsigned(GlobalInputSource::pointerMotion));
}

TEST_F(CursorHighlightControllerTest, TheRingGoesAwayAfterItsDurationUnlessItStays)
{
    const struct {
        double duration;
        bool stays;
        double goneAt;  // 0: never
    } cases[] = {{1.25, false, 1.25}, {3, false, 3}, {0, false, 0.25}, {-1, false, 0.25}, {1.25, true, 0}};
    for (const auto& c : cases) {
        PetalCursorHighlightConfig config = ring(72, c.duration);
        config.staysUntilToggledOff = c.stays;
        controller->show(config);
        if (c.goneAt > 0) {
            scheduler.advance(c.goneAt - 0.001);
            EXPECT_TRUE(controller->panel()) << "gone early, duration " << c.duration;
            scheduler.advance(0.002);
            EXPECT_FALSE(controller->panel()) << "still there, duration " << c.duration;
            EXPECT_EQ(input.wantedInterests(), 0u) << "still listening";
        } else {
            scheduler.advance(5);
            EXPECT_TRUE(controller->panel());
            controller->hide();
        }
    }
}

TEST_F(CursorHighlightControllerTest, ToggleOpensOrClosesWhateverTheSettings)
{
    PetalCursorHighlightConfig staying = ring();
    staying.staysUntilToggledOff = true;
    controller->toggle(staying);
    EXPECT_TRUE(controller->panel());
    controller->toggle(ring(300, 9));  // hides; its settings play no part
    EXPECT_FALSE(controller->panel());
    controller->toggle(ring(300, 9));
    ASSERT_TRUE(controller->panel());
    EXPECT_EQ(controller->panel()->width(), 380);
}

TEST_F(CursorHighlightControllerTest, ShowReplacesTheRingAndItsDismissal)
{
    controller->show(ring(72, 1));
    CursorHighlightRingWindow* first = controller->panel();
    scheduler.advance(0.5);
    controller->show(ring(72, 2));
    EXPECT_NE(controller->panel(), first);
    scheduler.advance(0.6);  // the first ring's time is up: the new one stays
    EXPECT_TRUE(controller->panel());
    scheduler.advance(1.4);
    EXPECT_FALSE(controller->panel());
}

TEST_F(CursorHighlightControllerTest, TheRingFollowsThePointerOnlyWhenAskedTo)
{
    screens.pointer = {400, 300};
    controller->show(ring());
    movePointer({1000, 700});
    EXPECT_EQ(controller->panel()->geometry().center(), QPoint(999, 699));  // a 152 window's centre pixel
    EXPECT_EQ(controller->panel()->pos(), QPoint(924, 624));

    PetalCursorHighlightConfig still = ring();
    still.followCursor = false;
    controller->show(still);
    const QPoint opened = controller->panel()->pos();
    movePointer({200, 200});
    EXPECT_EQ(controller->panel()->pos(), opened);
    EXPECT_EQ(input.wantedInterests(), 0u);
}

TEST_F(CursorHighlightControllerTest, AClickAnimatedRingRestsUntilALeftOrRightClick)
{
    PetalCursorHighlightConfig config = ring(72, 1.25, 2);
    config.animateOnClick = true;
    config.staysUntilToggledOff = true;
    controller->show(config);
    EXPECT_EQ(input.wantedInterests(), unsigned(GlobalInputSource::buttons | GlobalInputSource::pointerMotion));
    CursorHighlightRingWindow* panel = controller->panel();
    EXPECT_FALSE(panel->isPulsing());
    EXPECT_EQ(panel->currentFrame(), (CursorHighlightPulse::Frame{0.55, 0.95}));
    scheduler.advance(3);
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "a resting ring asks for no frames";

    input.injectButton({2, 0, false});  // the middle button does nothing
    EXPECT_FALSE(panel->isPulsing());

    input.injectButton({0, 0, false});
    EXPECT_TRUE(panel->isPulsing());
    EXPECT_NEAR(panel->currentFrame().scale, 0.55, 1e-9);
    scheduler.advance(0.3125);
    EXPECT_NEAR(panel->currentFrame().scale, 0.825, 1e-6);

    // A second click 0.5 s after the first restarts the pulse clock, but the
    // run still ends 1.25 s after the first click.
    scheduler.advance(0.1875);
    input.injectButton({1, 0, false});
    EXPECT_NEAR(panel->currentFrame().scale, 0.55, 1e-9);
    scheduler.advance(0.749);
    EXPECT_TRUE(panel->isPulsing());
    scheduler.advance(0.002);
    EXPECT_FALSE(panel->isPulsing());
    EXPECT_EQ(panel->currentFrame(), (CursorHighlightPulse::Frame{0.55, 0.95}));
}

TEST_F(CursorHighlightControllerTest, ARingWithoutClickAnimationIgnoresClicks)
{
    controller->show(ring());
    CursorHighlightRingWindow* panel = controller->panel();
    scheduler.advance(0.3125);
    input.injectButton({0, 0, false});  // not even heard
    EXPECT_NEAR(panel->currentFrame().scale, 0.825, 1e-6);
}

TEST_F(CursorHighlightControllerTest, TheRingIsDrawnInItsColourAroundAnEmptyMiddle)
{
    PetalCursorHighlightConfig config = ring(72, 1.25, 2);
    config.animateOnClick = true;  // resting: 0.55 x 72 = 39.6 across
    controller->show(config);
    const QImage picture = controller->panel()->render(1, true);
    const QRgb onRing = picture.pixel(76 + 20, 76);  // radius 19.8
    EXPECT_GT(qAlpha(onRing), 200);
    EXPECT_GT(qBlue(onRing), qRed(onRing));
    EXPECT_EQ(qAlpha(picture.pixel(76, 76)), 0);  // the pointer stays visible
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 0);
    EXPECT_GT(qAlpha(picture.pixel(76 + 23, 76)), 0);  // the glow outside the ring
    saveArtifact(picture, "cursor-highlight-ring");
}

TEST_F(CursorHighlightControllerTest, WithoutACompositorTheRingIsCutToItsStrokeAndDrawnAtFullStrength)
{
    screens.compositor = false;
    controller->show(ring());
    CursorHighlightRingWindow* panel = controller->panel();
    const QRegion cut = panel->mask();
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_TRUE(cut.contains(QPoint(76 + 20, 76)));
    EXPECT_FALSE(cut.contains(QPoint(76, 76)));
    EXPECT_FALSE(cut.contains(QPoint(76 + 26, 76)));  // no glow
    const QImage& picture = panel->picture();
    EXPECT_EQ(qAlpha(picture.pixel(76 + 20, 76)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(76, 76)), 0);

    // The cut follows the pulse.
    scheduler.advance(0.3);
    QApplication::processEvents();
    EXPECT_NE(panel->mask(), cut);
}
