#include "App/MainWindow.h"
#include "App/PetalGraphWindowHost.h"
#include "App/SceneWindow.h"
#include "App/TestAppSetup.h"
#include "App/VantrelApp.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Infrastructure/PetalGraphSession.h"
#include "Petal/Editor/PetalEditorView.h"
#include "Petal/Editor/PetalGraphEditorView.h"
#include "Support/LaptopScreens.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/RectPrinting.h"
#include "Support/RenderToPng.h"
#include "Support/WaitFor.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrel;

namespace {

struct SmallScreen {
    const char* name;
    QRect geometry;
};

void PrintTo(const SmallScreen& screen, std::ostream* out) { *out << screen.name; }

// The application started with the pointer on one of two small screens:
// each window it opens must lie, frame and all, within the free area of the
// screen it opens on.
class WindowsOnSmallScreensTest : public ::testing::TestWithParam<SmallScreen> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the test main sets up two screens";
        QCursor::setPos(GetParam().geometry.center());
        ASSERT_EQ(QGuiApplication::screenAt(QCursor::pos())->geometry(), GetParam().geometry);
        server.answer(200, R"({"latestVersion":"0.1","minSupportedVersion":"0.1","changelog":"","downloadUrl":""})");
        defaults.setValue(AppStorageKeys::hasSeenWelcome, true);
        // The graph window shows an entry's graph editor, with its minimum size.
        PetalGraphSession::pendingEntryID() = Uuid::random();
        PetalGraphSession::pendingEntryName() = "Entry";
        app = std::make_unique<VantrelApp>(test::testAppSetup(scheduler, server, &defaults));
    }

    void TearDown() override { app.reset(); }

    // Shown, and placed where it stays.
    static void waitUntilPlaced(QWidget* window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
        ASSERT_TRUE(test::waitFor([&] { return isWithinItsScreen(window); }))
            << window->windowTitle().toStdString() << ": " << testing::PrintToString(window->frameGeometry())
            << " on " << testing::PrintToString(window->screen()->availableGeometry());
    }

    static bool isWithinItsScreen(const QWidget* window)
    {
        return window->screen()->availableGeometry().contains(window->frameGeometry());
    }

    QTemporaryDir settingsFolder;
    QSettings defaults{settingsFolder.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat};
    test::ManualScheduler scheduler;
    test::LocalHttpResponder server;
    std::unique_ptr<VantrelApp> app;
};

QAction* menuAction(MainWindow* window, const QString& text)
{
    for (QAction* a : window->menuBar()->findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

}  // namespace

TEST_P(WindowsOnSmallScreensTest, EveryWindowOpensWithinTheFreeAreaOfItsScreen)
{
    const QString screen = QString::fromLatin1(GetParam().name);
    MainWindow* main = app->openMainWindow();
    waitUntilPlaced(main);
    EXPECT_EQ(main->screen()->geometry(), GetParam().geometry) << "on the screen under the pointer";
    EXPECT_GE(main->width(), std::min(1280, GetParam().geometry.width() - 40)) << "no narrower than needed";
    EXPECT_GE(main->frameGeometry().height(), GetParam().geometry.height() - 40) << "no shorter than needed";
    test::renderToPng(*main, QStringLiteral("main-window-on-%1").arg(screen));

    // File > New Window.
    QAction* newWindow = menuAction(main, QStringLiteral("New Window"));
    ASSERT_NE(newWindow, nullptr);
    newWindow->trigger();
    ASSERT_EQ(app->mainWindows().size(), 2);
    waitUntilPlaced(app->mainWindows().last());

    for (const QString& id : {VantrelApp::petalEditorWindowId, VantrelApp::petalGraphWindowId}) {
        SCOPED_TRACE(id.toStdString());
        QWidget* window = app->openWindow(id);
        ASSERT_NE(window, nullptr);
        waitUntilPlaced(window);
        EXPECT_GE(window->width(), window->minimumWidth());
        EXPECT_GE(window->height(), window->minimumHeight());
        test::renderToPng(*window, QStringLiteral("%1-on-%2").arg(id, screen));
    }
    // At its smallest every window fits a 1024 x 768 screen below a desktop
    // panel, with a window manager's border and title bar.
    const QSize freeArea(1024, 768 - 28);
    for (const QWidget* window : {static_cast<QWidget*>(main), app->window(VantrelApp::petalEditorWindowId),
                                  app->window(VantrelApp::petalGraphWindowId)}) {
        const QSize smallest = window->minimumSize().grownBy({2, 37, 2, 2});
        EXPECT_EQ(smallest.boundedTo(freeArea), smallest) << window->windowTitle().toStdString();
    }

    // How each window looks at its smallest.
    if (screen == QLatin1String("xga")) {
        for (QWidget* window : {static_cast<QWidget*>(main), app->window(VantrelApp::petalEditorWindowId),
                                app->window(VantrelApp::petalGraphWindowId)}) {
            window->resize(window->minimumSize());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            test::renderToPng(*window, window->objectName().isEmpty() ? QStringLiteral("main-window-at-its-smallest")
                                                                      : window->objectName() + "-at-its-smallest");
        }
    }
    auto* graph = static_cast<SceneWindow*>(app->window(VantrelApp::petalGraphWindowId));
    auto* host = qobject_cast<PetalGraphWindowHost*>(graph->content());
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->editor(), nullptr) << "the entry's editor, at its own minimum size, is what was fitted";
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsOnSmallScreensTest,
                         testing::Values(SmallScreen{"xga", test::xgaScreen}, SmallScreen{"laptop", test::laptopScreen}),
                         [](const testing::TestParamInfo<SmallScreen>& info) { return std::string(info.param.name); });
