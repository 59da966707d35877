// The Quit keys as a user types them on the test display: the main window
// clicked while the settings sheet stands over it (no window manager: Qt
// itself gives the clicked window the keyboard), then Ctrl+Q, through XTest.
#include "App/MainWindow.h"
#include "App/TestAppSetup.h"
#include "App/VantrelApp.h"
#include "Core/Storage/UserDefaults.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"
#include "UI/Main/ContentView.h"
#include "UI/Settings/SettingsView.h"
#include "UI/Toolbar/MainToolbar.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// Xlib's macros last.
#include "Support/WindowProbe.h"

#include <X11/keysym.h>

#include <memory>

using namespace vantrel;

TEST(WindowCommandsOnX11, CtrlQInTheMainWindowClickedUnderTheSettingsSheetQuits)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "no test display";
    test::WindowProbe desktop(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    ASSERT_TRUE(desktop.display());
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vantrel/graph.json");
    UserDefaults::shared().remove("Vantrel.lastLoadedFlowPath");
    QTemporaryDir settingsFolder;
    QSettings defaults{settingsFolder.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat};
    defaults.setValue(AppStorageKeys::hasSeenWelcome, true);
    test::ManualScheduler scheduler;
    test::LocalHttpResponder server;
    server.answer(404, "");
    auto app = std::make_unique<VantrelApp>(test::testAppSetup(scheduler, server, &defaults));

    MainWindow* main = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main, test::eventDeadlineMilliseconds));
    main->content()->toolbar()->showSettings();
    auto* settings = main->findChild<SettingsView*>();
    ASSERT_NE(settings, nullptr);
    QPointer<QWidget> sheet = settings->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet, test::eventDeadlineMilliseconds));

    // A click on the main window beside the sheet, which Qt sends nowhere
    // under the sheet but which gives the main window the keyboard.
    const QRect frame(main->mapToGlobal(QPoint(0, 0)), main->size());
    const QRect sheetFrame(sheet->mapToGlobal(QPoint(0, 0)), sheet->size());
    const QPoint beside(frame.left() + 40, frame.center().y());
    ASSERT_FALSE(sheetFrame.contains(beside));
    desktop.moveTo(beside);
    desktop.click();
    ASSERT_TRUE(test::waitFor([&] { return QGuiApplication::focusWindow() == main->windowHandle(); }))
        << "the click did not give the main window the keyboard";

    desktop.typeKey(XK_q, true);
    EXPECT_TRUE(test::waitFor([&] { return app->mainWindows().isEmpty(); })) << "Ctrl+Q did not quit";
    EXPECT_TRUE(test::waitFor([&] { return !sheet || !sheet->isVisible(); }));
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
