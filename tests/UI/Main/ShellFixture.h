#pragma once

#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Infrastructure/UpdateChecker.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace vantrel::test {

// An engine on virtual time whose permission probe reports `missing`, and an
// update checker that asks a local server.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        GraphEngineServices services;
        services.scheduler = &scheduler;
        services.actions = &ExecutorActionRunner::shared();
        services.probePermissions = [this] { return missing; };
        engine = std::make_unique<GraphEngine>(false, services);
        server.answer(200, manifest("0.0.1"));
        updates = std::make_unique<UpdateChecker>(server.url(), QStringLiteral("1.0.0"));
        waitForCheck();
    }

    static QByteArray manifest(const char* version, const char* url = "https://example.org/download")
    {
        return QByteArray("{\"latestVersion\":\"") + version
            + "\",\"minSupportedVersion\":\"1.0\",\"changelog\":\"Notes.\",\"downloadUrl\":\"" + url + "\"}";
    }

    void waitForCheck()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !updates->isChecking(); }, test::eventDeadlineMilliseconds));
    }

    // Makes the checker find a newer version.
    void announceUpdate(const char* version = "2.4.0", const char* url = "https://example.org/download")
    {
        server.answer(200, manifest(version, url));
        updates->checkForUpdates();
        waitForCheck();
        ASSERT_TRUE(updates->updateAvailable());
    }

    // Makes a save fail so that the engine publishes its message.
    void failASave() { engine->saveFlow(QStringLiteral("/proc/no-such-folder/flow.json")); }

    ManualScheduler scheduler;
    std::set<SystemPermissionIssue> missing;
    std::unique_ptr<GraphEngine> engine;
    LocalHttpResponder server;
    std::unique_ptr<UpdateChecker> updates;
};

}  // namespace vantrel::test
