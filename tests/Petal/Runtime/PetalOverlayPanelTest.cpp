#include "Petal/Runtime/PetalOverlayPanel.h"

#include "Petal/Runtime/PetalFixture.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "Support/ManualScheduler.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// What a desktop without a compositor shows of a shaped panel over a
// gradient, without the picture of what lay below: outside the cut the
// desktop, inside it the flower blended over black.
void renderShaped(PetalOverlayPanel& panel, const QString& name)
{
    QImage desktop(panel.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&desktop);
    QLinearGradient gradient(0, 0, panel.width(), panel.height());
    gradient.setColorAt(0, QColor(70, 90, 130));
    gradient.setColorAt(1, QColor(190, 140, 120));
    painter.fillRect(desktop.rect(), gradient);
    painter.setClipRegion(panel.mask());
    painter.fillRect(desktop.rect(), Qt::black);
    QImage flower(panel.size(), QImage::Format_ARGB32_Premultiplied);
    flower.fill(Qt::transparent);
    panel.hostingView()->render(&flower, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.drawImage(0, 0, flower);
    painter.end();
    const QString folder = QStringLiteral(VANTREL_TEST_ARTIFACTS);
    QDir().mkpath(folder);
    desktop.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

PetalFlowerContent sixLeaves(std::optional<int> selected)
{
    PetalFlowerContent content = PetalFlowerContent::make(petalWithLeaves(6), {selected, 0, !selected, std::nullopt},
                                                          "Overlay", "Scroll or move to select");
    return content;
}

}  // namespace

// That it keeps the focus where it was is seen on a real display (the end
// to end test); the offscreen platform activates every window it shows.
TEST(PetalOverlayPanel, NeverTakesFocusAndBypassesTheWindowManager)
{
    ManualScheduler scheduler;
    PetalOverlayPanel panel(scheduler, QRect(100, 120, 376, 376), false);
    panel.setRootView(sixLeaves(std::nullopt));
    panel.orderFront();
    QApplication::processEvents();

    const Qt::WindowFlags flags = panel.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(panel.windowType(), Qt::Tool);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.geometry(), QRect(100, 120, 376, 376));
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);

    // One flower view fills it, kept across content changes.
    PetalRuntimeView* view = panel.hostingView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->geometry(), panel.rect());
    panel.setRootView(sixLeaves(2));
    EXPECT_EQ(panel.hostingView(), view);
    EXPECT_EQ(view->content().selection.leafIndex, 2);
}

TEST(PetalOverlayPanel, WithACompositorItIsTranslucentAndUncut)
{
    ManualScheduler scheduler;
    PetalOverlayPanel panel(scheduler, QRect(0, 0, 376, 376), false);
    panel.setRootView(sixLeaves(std::nullopt));
    panel.orderFront();
    QApplication::processEvents();
    scheduler.runPending();
    EXPECT_FALSE(panel.isShaped());
    EXPECT_TRUE(panel.mask().isEmpty());
}

TEST(PetalOverlayPanel, WithoutACompositorItIsCutToWhatTheFlowerDraws)
{
    ManualScheduler scheduler;
    int frames = 0;
    PetalOverlayPanel panel(scheduler, QRect(0, 0, 376, 376), true);
    panel.setFramePainted([&frames] { ++frames; });
    panel.setRootView(sixLeaves(std::nullopt));
    panel.orderFront();
    // Cut before it is first shown: no square ever appears.
    const QRegion resting = panel.mask();
    ASSERT_FALSE(resting.isEmpty());
    EXPECT_TRUE(resting.contains(QPoint(188, 188)));     // the centre
    EXPECT_FALSE(resting.contains(QPoint(2, 2)));        // the corners are not drawn on
    EXPECT_FALSE(resting.contains(QPoint(373, 373)));
    EXPECT_LT(resting.boundingRect().width(), 376 - 40);  // the margin is left out

    QApplication::processEvents();
    EXPECT_GT(frames, 0);
    renderShaped(panel, "petal-overlay-shaped-resting");

    // A highlighted leaf grows by the hover magnification, and the cut follows it frame by frame.
    panel.setRootView(sixLeaves(0));
    for (int i = 0; i < 60; ++i) {
        scheduler.advance(1.0 / 60);
        QApplication::processEvents();
        scheduler.runPending();
    }
    EXPECT_FALSE(panel.hostingView()->isAnimating());
    EXPECT_NE(panel.mask(), resting);
    EXPECT_GT(QRegion(panel.mask() - resting).rectCount(), 0);
    renderShaped(panel, "petal-overlay-shaped-highlighted");
}

TEST(PetalOverlayPanel, AShapedPanelIsCutBeforeItShowsAndAgainOnlyWhenTheOutlineChanges)
{
    ManualScheduler scheduler;
    int frames = 0;
    PetalOverlayPanel panel(scheduler, QRect(0, 0, 376, 376), true);
    panel.setFramePainted([&frames] { ++frames; });
    panel.setRootView(sixLeaves(std::nullopt));
    panel.orderFront();
    EXPECT_EQ(panel.shapesSent(), 1);  // before the window is shown
    QApplication::processEvents();
    scheduler.runPending();
    ASSERT_GT(frames, 0);
    EXPECT_EQ(panel.shapesSent(), 1);

    // What the window shows is the flower over what lay below, cut to the shape.
    QImage shown(panel.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    panel.hostingView()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(PetalOverlayPanel::shapeOf(shown), panel.shape());

    panel.hostingView()->update();
    QApplication::processEvents();
    scheduler.runPending();
    EXPECT_EQ(panel.shapesSent(), 1);
}

TEST(PetalOverlayPanel, TheShapeKeepsPixelsCoveredEnoughToShow)
{
    QImage image(4, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(39, 39, 39, 39));
    image.setPixel(2, 0, qRgba(40, 40, 40, 40));
    image.setPixel(3, 0, qRgba(255, 255, 255, 255));
    EXPECT_EQ(PetalOverlayPanel::shapeOf(image), QRegion(2, 0, 2, 1));
    image.fill(Qt::transparent);
    EXPECT_TRUE(PetalOverlayPanel::shapeOf(image).isEmpty());
}

TEST(PetalOverlayPanel, AReusedPanelShowsItsNewFlowerFromTheStartAndIsCutToIt)
{
    ManualScheduler scheduler;
    PetalOverlayPanel panel(scheduler, QRect(0, 0, 376, 376), true);
    panel.setRootView(sixLeaves(0));
    panel.orderFront();
    for (int i = 0; i < 60; ++i) {  // the highlighted leaf grows to its full size
        scheduler.advance(1.0 / 60);
        QApplication::processEvents();
        scheduler.runPending();
    }
    const QRegion highlighted = panel.shape();
    const QPointer<PetalRuntimeView> oldView = panel.hostingView();
    panel.hide();

    panel.reuse(QRect(300, 200, 376, 376));
    EXPECT_EQ(panel.geometry(), QRect(300, 200, 376, 376));
    EXPECT_EQ(panel.shapesSent(), 0);
    panel.setRootView(sixLeaves(std::nullopt));
    EXPECT_NE(panel.hostingView(), oldView.data());  // nothing of the last flower's animations
    panel.orderFront();
    EXPECT_EQ(panel.shapesSent(), 1);
    EXPECT_NE(panel.shape(), highlighted);

    // The same cut as a new panel's for the same flower.
    PetalOverlayPanel fresh(scheduler, QRect(300, 200, 376, 376), true);
    fresh.setRootView(sixLeaves(std::nullopt));
    fresh.orderFront();
    EXPECT_EQ(panel.shape(), fresh.shape());
    EXPECT_EQ(panel.mask(), fresh.mask());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(oldView);  // the old view is gone once the event loop turned
}
