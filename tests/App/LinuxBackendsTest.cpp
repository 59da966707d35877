// The Linux backends without their modules (none lies beside this test): a
// missing input module is said as the module it is, never as a missing
// permission.
#include "App/LinuxBackendModule.h"
#include "App/LinuxBackends.h"

#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Engine/GraphEngineServices.h"
#include "Infrastructure/UpdateChecker.h"
#include "Platform/ConsoleLog.h"
#include "Platform/X11/X11InputModule.h"
#include "Support/LogCapture.h"
#include "Support/ManualScheduler.h"
#include "Support/RenderToPng.h"
#include "UI/Main/BannerStrip.h"
#include "UI/Main/BannerView.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace vantrel;

TEST(LinuxBackends, AMissingInputModuleIsSaidAsAModuleNotAsAPermission)
{
    std::vector<std::string> console;
    const ConsoleLog::Sink previous = ConsoleLog::setSink([&](const std::string& line) { console.push_back(line); });
    // As on X11, where posting and watching come from the module.
    EXPECT_EQ(LinuxBackendModule::load<X11InputModule>("Posting input and watching global input"), nullptr);
    ASSERT_TRUE(LinuxBackendModule::failed(X11InputModule::fileName));

    test::ManualScheduler scheduler;
    GraphEngineServices services;
    services.scheduler = &scheduler;
    services.actions = &ExecutorActionRunner::shared();
    LinuxBackends::addInputServices(services);
    GraphEngine engine(true, services);
    EXPECT_TRUE(engine.permissionIssues().empty()) << "nothing is probed before live input starts";
    QObject owner;
    {
        test::LogCapture log;
        test::LogCapture::lines().clear();
        LinuxBackends::startLiveInput(engine, &owner);
        // The right-button monitor says what is missing: the module, not XTEST.
        EXPECT_TRUE(test::LogCapture::lines().contains(
            "RightClickHoldMonitor: failed to watch the right mouse button (the input module vantrel-x11-input.so "
            "is missing)."))
            << test::LogCapture::lines().join('\n').toStdString();
        for (const QString& line : test::LogCapture::lines()) EXPECT_FALSE(line.contains("XTEST")) << line.toStdString();
    }
    EXPECT_EQ(engine.permissionIssues(), std::set{SystemPermissionIssue::inputModuleMissing});

    const PermissionActions actions = LinuxBackends::permissionActions();
    const QStringList problems = actions.moduleProblems();
    ASSERT_GE(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith("Posting input and watching global input is off: vantrel-x11-input.so is in "
                                       "none of "))
        << problems[0].toStdString();
    for (const QString& problem : problems) {
        // Said on the console as in the window, once each.
        const std::string line = "❌ " + problem.chopped(1).toStdString();
        EXPECT_EQ(std::count(console.begin(), console.end(), line), 1) << line;
    }

    UpdateChecker updates(QUrl(), QStringLiteral("1.0.0"));
    BannerStrip strip(engine, updates, actions);
    ASSERT_EQ(strip.banners().size(), 1);
    BannerView* banner = strip.banners()[0];
    EXPECT_EQ(banner->title(), problems.size() > 1 ? "Input Modules Missing" : "Input Module Missing");
    EXPECT_TRUE(banner->message().startsWith(problems.join('\n')));
    EXPECT_EQ(banner->buttonLabels(), QStringList({"Open Help"}));
    strip.resize(900, strip.sizeHint().height());
    test::renderToPng(strip, "banner-strip-without-modules");
    ConsoleLog::setSink(previous);
}
