#pragma once

#include "App/MainWindow.h"
#include "App/TestAppSetup.h"
#include "App/VantrelApp.h"
#include "Core/Storage/UserDefaults.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::test {

// The application started on an empty canvas, with its main window on
// screen: settings of the test's own, a user who has seen the welcome card,
// an update check that finds nothing.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vantrel/graph.json");
        UserDefaults::shared().remove("Vantrel.lastLoadedFlowPath");
        server.answer(404, "");
        defaults.setValue(AppStorageKeys::hasSeenWelcome, true);
        app = std::make_unique<VantrelApp>(testAppSetup(scheduler, server, &defaults));
        main = app->openMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main, eventDeadlineMilliseconds));
    }
    void TearDown() override { app.reset(); }

    QTemporaryDir settingsFolder;
    QSettings defaults{settingsFolder.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat};
    ManualScheduler scheduler;
    LocalHttpResponder server;
    std::unique_ptr<VantrelApp> app;
    MainWindow* main = nullptr;
};

}  // namespace vantrel::test
