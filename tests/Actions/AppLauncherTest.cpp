#include "Actions/AppLauncher.h"

#include "Actions/ActionExecutor.h"
#include "ActionTestSupport.h"

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

using AppLauncherTest = test::ActionTest;

const RunningApplication editorOne{"org.example.Editor", "Editor", 100, 1};
const RunningApplication editorTwo{"org.example.Editor", "Editor", 200, 2};

TEST_F(AppLauncherTest, ActivatesTheFirstRunningMatchWithoutStartingAnother)
{
    workspace->running = {{"other", "Other", 5, 5}, editorOne, editorTwo};
    workspace->installed["org.example.Editor"] = "/usr/share/applications/org.example.Editor.desktop";
    EXPECT_EQ(AppLauncher::shared().switchTo("org.example.Editor", "Editor"), std::nullopt);
    EXPECT_THAT(workspace->activated, ElementsAre(editorOne));
    EXPECT_TRUE(workspace->launched.empty());
    EXPECT_THAT(console.lines, ElementsAre("✅ Successfully switched to Editor"));
}

TEST_F(AppLauncherTest, IdsCompareCaseSensitively)
{
    workspace->running = {editorOne};
    workspace->installed["org.example.editor"] = "/x.desktop";
    EXPECT_EQ(AppLauncher::shared().switchTo("org.example.editor", "editor"), std::nullopt);
    EXPECT_TRUE(workspace->activated.empty());
    EXPECT_THAT(workspace->launched, ElementsAre("org.example.editor"));
    EXPECT_THAT(console.lines, ElementsAre("✅ Launched and switched to editor"));
}

TEST_F(AppLauncherTest, NotInstalledIsAnErrorWithATag)
{
    EXPECT_EQ(ActionExecutor::execute(OutputType::LaunchApp{"org.example.Missing", "Missing"}, {}, 0, std::nullopt),
              ActionExecutionError::eventCreationFailed("appNotInstalled"));
    EXPECT_THAT(console.lines, ElementsAre("❌ App Missing (org.example.Missing) is not installed"));
}

TEST_F(AppLauncherTest, FailedLaunchIsReportedNotCelebrated)
{
    workspace->installed["org.example.Broken"] = "/b.desktop";
    workspace->launchOutcome = {false, "Exec program not found"};
    EXPECT_EQ(AppLauncher::shared().switchTo("org.example.Broken", "Broken"),
              ActionExecutionError::eventCreationFailed("launchApp"));
    EXPECT_THAT(console.lines, ElementsAre("❌ Failed to launch Broken (org.example.Broken): Exec program not found"));
}

TEST_F(AppLauncherTest, FailedActivationIsReported)
{
    workspace->running = {editorOne};
    workspace->activationSucceeds = false;
    EXPECT_EQ(AppLauncher::shared().switchTo("org.example.Editor", ""),
              ActionExecutionError::eventCreationFailed("activateApp"));
    EXPECT_THAT(console.lines, ElementsAre("❌ Failed to switch to "));
}

TEST_F(AppLauncherTest, EmptyIdNeverMatchesAnUnidentifiedApplication)
{
    workspace->running = {{"", "Unknown", 1, 1}};
    EXPECT_EQ(AppLauncher::shared().switchTo("", "Nothing"), ActionExecutionError::eventCreationFailed("appNotInstalled"));
    EXPECT_TRUE(workspace->activated.empty());
}

}  // namespace
