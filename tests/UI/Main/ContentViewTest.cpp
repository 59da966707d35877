#include "UI/Main/ContentView.h"

#include "Engine/UndoManager.h"
#include "Support/HandleDrag.h"
#include "Support/RenderToPng.h"
#include "UI/Main/BannerStrip.h"
#include "UI/Main/BannerView.h"
#include "UI/Main/CollapsedSidebarButton.h"
#include "UI/Main/DividerHandle.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Main/ShellFixture.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/Toolbar/MainToolbar.h"
#include "Support/WaitFor.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdlib>

using namespace vantrel;

namespace {

class ContentViewTest : public test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        view = std::make_unique<ContentView>(*engine, *updates, scheduler, PermissionActions{}, &undo);
        view->resize(1280, 800);
    }

    void showView()
    {
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), test::eventDeadlineMilliseconds));
    }

    static void drag(QWidget* handle, std::initializer_list<double> offsets) { test::dragHandle(handle, offsets); }

    void save(const QString& name)
    {
        Graph g = engine->graph();
        g.name = name.toStdString();
        engine->setGraph(g);
        engine->saveFlow(files.filePath(name + ".json"));
        ASSERT_FALSE(engine->persistenceErrorMessage());
    }

    UndoManager undo;
    QTemporaryDir files;
    std::unique_ptr<ContentView> view;
};

}  // namespace

TEST_F(ContentViewTest, ANewWindowShowsBothPanelsAtTheirStartWidths)
{
    showView();
    EXPECT_EQ(view->librarySlot()->width(), 220);
    EXPECT_EQ(view->inspectorSlot()->width(), 300);
    EXPECT_FALSE(view->librarySlot()->isCollapsed());
    EXPECT_FALSE(view->inspectorSlot()->isCollapsed());
    EXPECT_EQ(view->canvasArea()->width(), 1280 - 220 - 300);
    EXPECT_TRUE(view->bannerStrip()->isHidden());
    EXPECT_EQ(view->toolbar()->y(), 0);
    EXPECT_EQ(view->minimumSize(), QSize(500, 550));
    test::renderToPng(*view, "main-window");
}

TEST_F(ContentViewTest, HandlesResizeWithinTheirBounds)
{
    showView();
    struct Case {
        bool library;
        std::initializer_list<double> offsets;
        int width;
    };
    const Case cases[] = {
        {true, {300}, 400},      // stops at 400 while the pointer goes on
        {true, {300, 170}, 390}, // follows again once back in range
        {true, {-200}, 150},
        {true, {5, 9}, 220},     // under 10 points: no drag at all
        {true, {12}, 232},       // the first change already carries the full movement
        {false, {-300}, 500},    // dragging left widens the inspector
        {false, {250}, 200},
        {false, {-40}, 340},
    };
    for (const Case& c : cases) {
        SidePanelSlot* slot = c.library ? view->librarySlot() : view->inspectorSlot();
        drag(slot->handle(), {0});  // a press and release without movement changes nothing
        const double start = c.library ? 220 : 300;
        // Put the panel back to its start width first.
        drag(slot->handle(), {c.library ? start - slot->panelWidth() : slot->panelWidth() - start});
        ASSERT_EQ(slot->panelWidth(), start);
        drag(slot->handle(), c.offsets);
        EXPECT_EQ(slot->panelWidth(), c.width) << (c.library ? "library " : "inspector ") << *c.offsets.begin();
        EXPECT_EQ(slot->width(), c.width);
    }
}

TEST_F(ContentViewTest, HandlesShowTheHorizontalResizeCursor)
{
    showView();
    for (SidePanelSlot* slot : {view->librarySlot(), view->inspectorSlot()}) {
        EXPECT_EQ(slot->handle()->cursor().shape(), Qt::SizeHorCursor);
        EXPECT_TRUE(slot->handle()->testAttribute(Qt::WA_SetCursor));
    }
}

TEST_F(ContentViewTest, CollapsingKeepsTheWidthForLater)
{
    showView();
    drag(view->librarySlot()->handle(), {60});
    ASSERT_EQ(view->librarySlot()->panelWidth(), 280);

    view->librarySlot()->setCollapsed(true);
    EXPECT_TRUE(view->librarySlot()->isCollapsed());
    EXPECT_EQ(view->librarySlot()->width(), 62);
    QAbstractButton* button = view->librarySlot()->collapsedButton();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "LIBRARY");

    view->inspectorSlot()->setCollapsed(true);
    EXPECT_EQ(view->inspectorSlot()->collapsedButton()->text(), "INSPECTOR");
    test::renderToPng(*view, "main-window-collapsed");

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(view->librarySlot()->isCollapsed());
    EXPECT_EQ(view->librarySlot()->width(), 280);
}

TEST_F(ContentViewTest, TheToastHidesTwoSecondsAfterTheLastSave)
{
    showView();
    EXPECT_FALSE(view->saveToast());
    save("First");
    ASSERT_TRUE(view->saveToast());
    EXPECT_TRUE(view->saveToastView()->isVisible());
    EXPECT_EQ(view->saveToastView()->messageText(), "Saved First");
    EXPECT_EQ(view->saveToastView()->detailText(), "Saved to First.json · 0 Petal(s)");
    // It slides in from the top edge; the card's top settles 24 below the content's top.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->saveToastView()->y() + SaveToastView::shadowMarginTop == 24; }, test::eventDeadlineMilliseconds));

    scheduler.advance(1.0);
    save("Second");
    EXPECT_EQ(view->saveToastView()->messageText(), "Saved Second");
    scheduler.advance(1.5);  // the first notice's timer finds another notice and does nothing
    ASSERT_TRUE(view->saveToast());
    EXPECT_EQ(view->saveToast()->message, "Saved Second");
    scheduler.advance(0.6);
    EXPECT_FALSE(view->saveToast());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->saveToastView()->isVisible(); }, test::eventDeadlineMilliseconds));
}

// The notice is centred in the window as it is now: when it shows, and after
// a resize while it shows or while it was hidden.
TEST_F(ContentViewTest, TheToastStaysCentredWhenTheWindowIsResized)
{
    showView();
    const auto centred = [&] {
        const QRect toast = view->saveToastView()->geometry();
        return std::abs(toast.center().x() - view->rect().center().x()) <= 1;
    };
    view->resize(900, 700);
    save("First");
    ASSERT_TRUE(view->saveToastView()->isVisible());
    EXPECT_TRUE(centred());
    view->resize(1100, 700);
    EXPECT_TRUE(centred()) << "moved with the window while shown";
    scheduler.advance(2.1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->saveToastView()->isHidden(); }, test::eventDeadlineMilliseconds));

    view->resize(700, 600);
    save("Second");
    EXPECT_TRUE(centred()) << "placed for the new width when shown again";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->saveToastView()->y() + SaveToastView::shadowMarginTop == 24; }, test::eventDeadlineMilliseconds));
}

TEST_F(ContentViewTest, AWindowOpenedAfterASaveShowsTheLastNotice)
{
    engine->saveFlow(files.filePath("Earlier.json"));
    ContentView later(*engine, *updates, scheduler, PermissionActions{}, nullptr);
    later.resize(900, 700);
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later, test::eventDeadlineMilliseconds));
    ASSERT_TRUE(later.saveToast());
    EXPECT_EQ(later.saveToast()->id, engine->saveConfirmation()->id);
    scheduler.advance(2.0);
    EXPECT_FALSE(later.saveToast());
}

TEST_F(ContentViewTest, TheWindowShownLastLendsTheEngineItsUndoManager)
{
    EXPECT_EQ(engine->undoManager(), nullptr);
    showView();
    EXPECT_EQ(engine->undoManager(), &undo);
    UndoManager other;
    view->setUndoManager(&other);
    EXPECT_EQ(engine->undoManager(), &other);
}

TEST_F(ContentViewTest, BannersPushTheToolbarDown)
{
    missing = {SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring};
    engine->refreshSystemPermissions();
    announceUpdate();
    showView();
    save("Live Set");  // a success clears the save failure, so the toast comes first
    failASave();
    EXPECT_FALSE(view->bannerStrip()->isHidden());
    EXPECT_EQ(view->bannerStrip()->banners().size(), 4);
    QCoreApplication::processEvents();
    EXPECT_GT(view->toolbar()->y(), 4 * 50);
    // The toast settles in before the picture.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->saveToastView()->y() + SaveToastView::shadowMarginTop == 24; }, test::eventDeadlineMilliseconds));
    test::renderToPng(*view, "main-window-banners");

    // Dismissing everything brings the toolbar back to the top.
    engine->clearPersistenceError();
    missing.clear();
    engine->refreshSystemPermissions();
    updates->setUpdateAvailable(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->bannerStrip()->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->toolbar()->y() == 0; }, test::eventDeadlineMilliseconds));
}
