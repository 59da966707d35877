// The Petal overlay on the test display, which has no compositor: the
// overlay is cut to the flower and paints a picture of what lay below it
// behind its glass.
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/PetalFixture.h"
#include "Petal/Runtime/PetalOverlayPanel.h"
#include "Petal/Runtime/PetalRuntimeController.h"
#include "Platform/Memory/MemoryClipboard.h"
#include "Platform/Memory/MemoryWorkspace.h"
#include "Platform/Time/Scheduler.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

// Xlib's macros last.
#include "Petal/Runtime/ScreenToolsOnDisplay.h"

#include <memory>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// A window of this application filling the screen with one colour. Being
// ours, it cannot paint itself again while the application is busy.
class Wall final : public QWidget {
public:
    explicit Wall(QColor color) : QWidget(nullptr, Qt::FramelessWindowHint), color_(color)
    {
        setGeometry(0, 0, 1920, 1080);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

class PetalOverlayOnX11 : public ScreenToolsOnDisplay {
protected:
    void SetUp() override
    {
        ScreenToolsOnDisplay::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(home.isValid());
        store.setDirectoryOverride(home.filePath("Petals"));
        graphs = std::make_unique<PetalGraphStore>(home.filePath("PetalGraphs"));
        runtime = std::make_unique<PetalRuntimeController>(PetalRuntimeController::Services{
            &store, graphs.get(), &Scheduler::system(), input.get(), screens.get(), &workspace, &clipboard, nullptr});
    }
    void TearDown() override
    {
        runtime.reset();
        ScreenToolsOnDisplay::TearDown();
    }

    std::optional<std::string> show(const PetalDefinition& petal)
    {
        store.save(petal);
        return runtime->present(
            {petal.id, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor, true, false, false});
    }

    // How many pixels of `image` are not `color`.
    static int pixelsOtherThan(const QImage& image, QColor color)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) != (color.rgb() & 0xFFFFFFu)) ++count;
        return count;
    }

    QTemporaryDir home;
    PetalStore store;
    std::unique_ptr<PetalGraphStore> graphs;
    MemoryWorkspace workspace;
    MemoryClipboard clipboard;
    std::unique_ptr<PetalRuntimeController> runtime;
};

}  // namespace

// The screen still shows the open Petal where it was until the windows below
// paint themselves again; the Petal that takes its place must not take that
// for the desktop.
TEST_F(PetalOverlayOnX11, APetalThatReplacesAnOpenOneShowsNoneOfItBelowItsGlass)
{
    const QColor green(40, 160, 90);
    Wall wall(green);
    wall.show();
    ASSERT_TRUE(mapped(&wall));
    ASSERT_TRUE(eventually([&] { return screenPixel({960, 540}) == green.rgb(); }));
    pointAt({960, 540});

    ASSERT_EQ(show(petalWithLeaves(6, {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"})), std::nullopt);
    PetalOverlayPanel* first = runtime->panel();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->isShaped()) << "the test display has no compositor";
    ASSERT_TRUE(mapped(first));
    const QRect frame = frameOf(first->winId());
    EXPECT_EQ(pixelsOtherThan(first->backdrop(), green), 0);
    // The first Petal on the screen, its leaves and labels over the wall.
    ASSERT_TRUE(eventually([&] { return pixelsOtherThan(screenshot(frame), green) > frame.width() * frame.height() / 4; }))
        << "the first Petal never showed";
    saveArtifact(screenshot(frame), "petal-overlay-replaced");

    // The second takes its place at once: nothing below had a moment to paint.
    ASSERT_EQ(show(petalWithLeaves(6, {"One", "Two", "Three", "Four", "Five", "Six"})), std::nullopt);
    PetalOverlayPanel* second = runtime->panel();
    ASSERT_TRUE(second);
    EXPECT_EQ(frameOf(second->winId()), frame);
    const QImage below = second->backdrop();
    ASSERT_EQ(below.size(), frame.size());
    saveArtifact(below, "petal-overlay-replacing-backdrop");
    EXPECT_EQ(pixelsOtherThan(below, green), 0) << "the first Petal is in the second's picture of the desktop";

    ASSERT_TRUE(mapped(second));
    ASSERT_TRUE(eventually([&] { return pixelsOtherThan(screenshot(frame), green) > 0; }));
    QApplication::processEvents();
    saveArtifact(screenshot(frame), "petal-overlay-replacing");
}
