#include "UI/Main/ContentView.h"

#include "Support/ActingAsOrdinaryUser.h"
#include "Support/HandleDrag.h"
#include "Support/RenderToPng.h"
#include "UI/Main/BannerStrip.h"
#include "UI/Main/BannerView.h"
#include "UI/Main/CollapsedSidebarButton.h"
#include "UI/Main/DividerHandle.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Main/ShellFixture.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/Main/WindowPicture.h"
#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/TitleButton.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "UI/Toolbar/PopoverFrame.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/Canvas/CanvasState.h"
#include "Core/LabelDefinition.h"
#include "Support/WaitFor.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

#include <sys/stat.h>

using namespace vantrel;

namespace {

class ContentViewTest : public test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        view = std::make_unique<ContentView>(*engine, *updates, scheduler, PermissionActions{});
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

    // The toast's card stands 24 below the toolbar, where the view says.
    bool settledBelowTheToolbar() const
    {
        const QRect toolbar = view->toolbar()->geometry();
        return view->toastRect().top() == toolbar.bottom() + 1 + 24
               && view->saveToastView()->pos() == view->mapToGlobal(view->toastRect().topLeft());
    }

    // The window as a person sees it, toast included.
    QImage windowPicture(const QString& name) const { return test::windowPicture(*view, name); }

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
    test::renderToPng(*view, "main-window-empty");
}

// The info popover hangs from the title button at the window's left end:
// it opens inside the window, not past its left edge, wherever the window is.
TEST_F(ContentViewTest, TheInfoPopoverStaysWithinTheWindow)
{
    for (const QPoint at : {QPoint(300, 120), QPoint(0, 0)}) {
        SCOPED_TRACE(at.x());
        view->move(at);
        showView();
        QTest::mouseClick(view->toolbar()->titleButton(), Qt::LeftButton);
        ASSERT_TRUE(view->toolbar()->isInfoPopoverShown());
        const QRect card = view->toolbar()->infoPopover()->geometry();
        const QRect window = view->geometry();
        EXPECT_GE(card.left(), window.left());
        EXPECT_LE(card.right(), window.right());
        EXPECT_GT(card.top(), view->toolbar()->mapToGlobal(QPoint(0, 0)).y());
        if (at.x() > 0) windowPicture("main-window-info-popover");
        QTest::keyClick(view->toolbar()->infoPopover(), Qt::Key_Escape);
        EXPECT_FALSE(view->toolbar()->isInfoPopoverShown());
    }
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
    EXPECT_EQ(view->saveToastView()->detailText(), "Saved to First.json · 0 Petals");
    // It slides in from above; the card's top settles 24 below the toolbar.
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledBelowTheToolbar(); }, test::eventDeadlineMilliseconds));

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

// The notice is centred over the canvas as it is now: when it shows, and
// after a resize while it shows or while it was hidden.
TEST_F(ContentViewTest, TheToastStaysCentredWhenTheWindowIsResized)
{
    showView();
    const auto centred = [&] {
        const QRect toast(view->mapFromGlobal(view->saveToastView()->pos()), view->saveToastView()->size());
        return std::abs(toast.center().x() - view->canvasArea()->geometry().center().x()) <= 1;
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledBelowTheToolbar(); }, test::eventDeadlineMilliseconds));
}

TEST_F(ContentViewTest, AWindowOpenedAfterASaveShowsTheLastNotice)
{
    engine->saveFlow(files.filePath("Earlier.json"));
    ContentView later(*engine, *updates, scheduler, PermissionActions{});
    later.resize(900, 700);
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later, test::eventDeadlineMilliseconds));
    ASSERT_TRUE(later.saveToast());
    EXPECT_EQ(later.saveToast()->id, engine->saveConfirmation()->id);
    scheduler.advance(2.0);
    EXPECT_FALSE(later.saveToast());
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledBelowTheToolbar(); }, test::eventDeadlineMilliseconds));
    windowPicture("main-window-banners");

    // Dismissing everything brings the toolbar back to the top.
    engine->clearPersistenceError();
    missing.clear();
    engine->refreshSystemPermissions();
    updates->setUpdateAvailable(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->bannerStrip()->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->toolbar()->y() == 0; }, test::eventDeadlineMilliseconds));
}

// The toast covers none of the window's controls (toolbar, banners, side
// panels), whatever the window's size, the panels and the length of its
// text, and it is a window of its own that shows above the preset popover.
TEST_F(ContentViewTest, TheToastCoversNoControlAndShowsAboveThePresetPopover)
{
    const QString words = QStringLiteral("Evening set with the long name ").repeated(20);
    const QString unbroken(200000, QLatin1Char('W'));
    struct Case {
        QSize size;
        QString graphName;
        bool panelsCollapsed;
        bool banners;
    };
    const Case cases[] = {
        {{1280, 800}, QStringLiteral("Live Set"), false, false},
        {{900, 700}, words, false, false},
        {{700, 600}, unbroken, false, true},
        {{1280, 800}, words, true, false},
    };
    showView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        view->resize(c.size);
        view->librarySlot()->setCollapsed(c.panelsCollapsed);
        view->inspectorSlot()->setCollapsed(c.panelsCollapsed);
        if (c.banners) failASave();
        else engine->clearPersistenceError();
        QCoreApplication::processEvents();
        Graph g = engine->graph();
        g.name = c.graphName.toStdString();
        engine->setGraph(g);
        engine->saveFlow(files.filePath(QStringLiteral("flow.json")));
        if (c.banners) failASave();  // the banner comes back after the save's success
        ASSERT_TRUE(QTest::qWaitFor([&] { return settledBelowTheToolbar(); }, test::eventDeadlineMilliseconds));
        QCoreApplication::processEvents();
        const QRect toast(view->mapFromGlobal(view->saveToastView()->pos()), view->saveToastView()->size());
        EXPECT_EQ(toast, view->toastRect());
        for (QWidget* control : {static_cast<QWidget*>(view->toolbar()), static_cast<QWidget*>(view->bannerStrip()),
                                 static_cast<QWidget*>(view->librarySlot()),
                                 static_cast<QWidget*>(view->inspectorSlot())}) {
            if (control->isVisible()) {
                EXPECT_FALSE(toast.intersects(control->geometry()))
                    << control->metaObject()->className() << " at " << control->geometry().x();
            }
        }
        const QRect canvas = view->canvasArea()->geometry();
        EXPECT_GE(toast.left(), canvas.left());
        EXPECT_LE(toast.right(), canvas.right());
        EXPECT_LE(view->saveToastView()->messageText().size(), 2000) << "a long name is cut before it is laid out";
    }
    windowPicture("main-window-toast-long-name");

    // Saved from the open preset popover: the notice is a window of its own,
    // raised above the popover, taking neither focus nor clicks, and the
    // popover stays open. It stands clear of the popover, and goes back
    // below the toolbar once the popover closes.
    view->resize(1280, 800);
    view->toolbar()->togglePresetBrowser();
    ASSERT_TRUE(view->toolbar()->isPresetBrowserShown());
    save("From The Popover");
    SaveToastView* toast = view->saveToastView();
    EXPECT_TRUE(toast->isVisible());
    EXPECT_TRUE(toast->isWindow());
    EXPECT_EQ(toast->windowType(), Qt::ToolTip);
    EXPECT_TRUE(toast->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(toast->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(view->toolbar()->isPresetBrowserShown());
    const auto shownAt = [&] { return QRect(view->mapFromGlobal(toast->pos()), toast->size()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAt() == view->toastRect(); }, test::eventDeadlineMilliseconds));
    QWidget* popover = view->toolbar()->presetBrowser();
    EXPECT_FALSE(shownAt().intersects(QRect(view->mapFromGlobal(popover->pos()), popover->size())));
    EXPECT_TRUE(view->canvasArea()->geometry().contains(shownAt()));
    view->toolbar()->presetBrowser()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledBelowTheToolbar(); }, test::eventDeadlineMilliseconds));

    // Hiding the window takes the notice with it.
    save("Last");
    view->hide();
    EXPECT_TRUE(toast->isHidden());
}

TEST_F(ContentViewTest, CtrlSWithNoPresetToOverwriteSaysWhyInTheWindow)
{
    showView();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get(), test::eventDeadlineMilliseconds));
    ASSERT_TRUE(engine->activePresetPath().isEmpty());
    QTest::keyClick(view->canvasArea(), Qt::Key_S, Qt::ControlModifier);
    SaveToastView* toast = view->saveToastView();
    ASSERT_TRUE(toast->isVisible());
    EXPECT_FALSE(view->saveToast()) << "no save notice: nothing was saved";
    EXPECT_EQ(toast->symbol(), "exclamationmark.triangle.fill");
    EXPECT_EQ(toast->messageText(), "No preset selected to overwrite");
    EXPECT_EQ(toast->detailText(),
              "Nothing was saved. Open a preset or save this graph as a new one in Graph Presets.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledBelowTheToolbar(); }, test::eventDeadlineMilliseconds));
    windowPicture("main-window-nothing-saved");
    scheduler.advance(2.1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toast->isHidden(); }, test::eventDeadlineMilliseconds));

    // With a preset to overwrite it saves, and the notice says so.
    engine->saveFlow(files.filePath(QStringLiteral("Kept.json")));
    scheduler.advance(2.1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast->isHidden(); }, test::eventDeadlineMilliseconds));
    QTest::keyClick(view->canvasArea(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(view->saveToast());
    EXPECT_EQ(toast->symbol(), "checkmark.circle.fill");
}

// Ctrl+S over a preset the user made read-only replaced it, unlocked it and
// said it was saved. The window says why nothing was saved, in the banner
// where refused saves are said, and the file stays as the user locked it.
TEST_F(ContentViewTest, CtrlSOverAPresetTheUserLockedSaysWhyInTheWindow)
{
    save("Locked");
    const QString preset = files.filePath(QStringLiteral("Locked.json"));
    QFile file(preset);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(preset).constData(), 0444), 0);
    Graph edited = engine->graph();
    edited.name = "Edited";
    engine->setGraph(edited);
    showView();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get(), test::eventDeadlineMilliseconds));
    scheduler.advance(2.1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->saveToastView()->isHidden(); }, test::eventDeadlineMilliseconds));
    {
        test::ActingAsOrdinaryUser owner(files.path());
        ASSERT_TRUE(owner.holds());
        QTest::keyClick(view->canvasArea(), Qt::Key_S, Qt::ControlModifier);
    }

    BannerStrip* strip = view->bannerStrip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->banners().size() == 1; }, test::eventDeadlineMilliseconds));
    EXPECT_EQ(strip->banners()[0]->title(), "Save Failed");
    EXPECT_EQ(strip->banners()[0]->message().toStdString(),
              "Failed to save flow to Locked.json: " + QFileInfo(files.path()).fileName().toStdString()
                  + "/Locked.json is read-only");
    EXPECT_FALSE(view->saveToast()) << "no notice says it was saved";
    EXPECT_TRUE(view->saveToastView()->isHidden());
    EXPECT_EQ(engine->activePresetPath(), preset);
    EXPECT_TRUE(engine->activePresetHasUnsavedChanges()) << "the canvas still holds what was not saved";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(preset).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
    windowPicture("main-window-locked-preset");
}

// "Clear" asks in the application's sheet over the window; while the sheet
// is open, keys go to it and not to the canvas beneath.
TEST_F(ContentViewTest, ClearAsksInASheetOverTheWindow)
{
    Graph g("Keep");
    g.nodes.emplace_back(LabelDefinition{}, Point{}, true);
    engine->setGraph(g);
    showView();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get(), test::eventDeadlineMilliseconds));
    view->canvas().setSelectedNodeID(engine->graph().nodes.front().id);

    view->toolbar()->button("Clear")->click();
    PresetConfirmation* ask = view->toolbar()->clearConfirmation();
    ASSERT_NE(ask, nullptr);
    QCoreApplication::processEvents();
    auto* sheet = qobject_cast<SheetOverlay*>(ask->parentWidget());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->geometry(), view->rect()) << "over the whole window, in its theme";
    EXPECT_EQ(ask->width(), SheetCard::cardWidth);
    EXPECT_EQ(QApplication::focusWidget(), ask->cancelButton());
    windowPicture("main-window-clear-sheet");

    // Delete and Escape reach the sheet, not the canvas: the node stays
    // selected and in the graph; Escape closes the sheet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(engine->graph().nodes.size(), 1u);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(view->toolbar()->clearConfirmation(), nullptr);
    EXPECT_EQ(engine->graph().nodes.size(), 1u);
    EXPECT_TRUE(view->canvas().selectedNodeID().has_value()) << "Escape did not reach the canvas";
    EXPECT_TRUE(view->canvasArea()->isEnabled()) << "the window works again";

    view->toolbar()->clearGraph();
    ask = view->toolbar()->clearConfirmation();
    ASSERT_NE(ask, nullptr);
    QTest::mouseClick(ask->actionButton(), Qt::LeftButton);
    EXPECT_TRUE(engine->graph().nodes.empty());
    EXPECT_EQ(view->toolbar()->clearConfirmation(), nullptr);
}
