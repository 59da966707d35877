#include "Actions/ActionExecutor.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Freedesktop/DesktopEntryIndex.h"
#include "Platform/Freedesktop/DesktopEntryLocator.h"
#include "Platform/Freedesktop/FreedesktopWorkspace.h"
#include "Platform/Memory/MemoryProcessLauncher.h"
#include "Platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <utime.h>

#include <ctime>

using namespace vantrel;
using testing::ElementsAre;

namespace {

// Application folders the test writes: the user's (XDG_DATA_HOME) and one
// system folder (XDG_DATA_DIRS); starts are recorded, not made.
class FreedesktopWorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(system.isValid());
        savedDataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", system.path().toLocal8Bit());
        userApplications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        QDir(userApplications).removeRecursively();
        QDir().mkpath(userApplications);
        QDir().mkpath(system.filePath("applications/vendor"));

        write(userApplications + "/org.example.Editor.desktop",
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=true --open %F\nPath=" + system.path() +
                  "\nStartupWMClass=ExampleEditor\n");
        write(system.filePath("applications/org.example.Editor.desktop"),
              "[Desktop Entry]\nType=Application\nName=Shadowed\nExec=false\n");
        write(system.filePath("applications/vendor/tool.desktop"),
              "[Desktop Entry]\nType=Application\nName=Tool\nExec=\"true\" \"two words\"\n");
        write(system.filePath("applications/gone.desktop"),
              "[Desktop Entry]\nType=Application\nName=Gone\nExec=true\nHidden=true\n");
        write(system.filePath("applications/needs.desktop"),
              "[Desktop Entry]\nType=Application\nName=Needs\nExec=true\nTryExec=vantrel-no-such-program\n");
        write(system.filePath("applications/missing.desktop"),
              "[Desktop Entry]\nType=Application\nName=Missing\nExec=vantrel-no-such-program --x\n");
        write(system.filePath("applications/link.desktop"), "[Desktop Entry]\nType=Link\nName=Link\nURL=x\n");

        auto recorder = std::make_unique<MemoryProcessLauncher>();
        launcher = recorder.get();
        Platform::setProcessLauncher(std::move(recorder));
        previousSink = ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        ConsoleLog::setSink(previousSink);
        Platform::setProcessLauncher(nullptr);
        Platform::setWorkspace(nullptr);
        qputenv("XDG_DATA_DIRS", savedDataDirs);
    }

    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QTemporaryDir system;
    QByteArray savedDataDirs;
    QString userApplications;
    MemoryProcessLauncher* launcher = nullptr;
    std::vector<std::string> lines;
    ConsoleLog::Sink previousSink;
};

TEST_F(FreedesktopWorkspaceTest, FindsInstalledApplicationsByDesktopFileId)
{
    FreedesktopWorkspace workspace(nullptr);
    struct Case {
        const char* id;
        bool installed;
    };
    const Case cases[] = {
        {"org.example.Editor", true}, {"org.example.Editor.desktop", true}, {"vendor-tool", true},
        {"org.example.editor", false}, {"gone", false}, {"needs", false}, {"link", false},
        {"../applications/org.example.Editor", false}, {"vendor/tool", false}, {"", false}, {".desktop", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(workspace.applicationLocation(c.id).has_value(), c.installed) << c.id;
    EXPECT_EQ(workspace.applicationLocation("org.example.Editor"),
              (userApplications + "/org.example.Editor.desktop").toStdString());
}

TEST_F(FreedesktopWorkspaceTest, LaunchStartsTheExecLineDirectly)
{
    FreedesktopWorkspace workspace(nullptr);
    const LaunchResult editor = workspace.launchApplication("org.example.Editor");
    EXPECT_TRUE(editor.started) << editor.error;
    const LaunchResult tool = workspace.launchApplication("vendor-tool.desktop");
    EXPECT_TRUE(tool.started) << tool.error;

    const QString truePath = QStandardPaths::findExecutable("true");
    EXPECT_THAT(launcher->started,
                ElementsAre(MemoryProcessLauncher::Start{truePath, {"--open"}, system.path()},
                            MemoryProcessLauncher::Start{truePath, {"two words"}, QDir::homePath()}));
}

TEST_F(FreedesktopWorkspaceTest, LaunchFailuresSayWhy)
{
    FreedesktopWorkspace workspace(nullptr);
    EXPECT_EQ(workspace.launchApplication("org.example.Nothing").error, "not installed");
    EXPECT_EQ(workspace.launchApplication("missing").error, "program not found: vantrel-no-such-program");
    launcher->failure = "Permission denied";
    EXPECT_EQ(workspace.launchApplication("vendor-tool").error, "Permission denied");
    EXPECT_TRUE(launcher->started.empty());
}

TEST_F(FreedesktopWorkspaceTest, LaunchActionGoesFromExecutorToTheProcessLauncher)
{
    Platform::setWorkspace(std::make_unique<FreedesktopWorkspace>(nullptr));
    EXPECT_EQ(ActionExecutor::execute(OutputType::LaunchApp{"org.example.Editor", "Editor"}, {}, 0, std::nullopt),
              std::nullopt);
    EXPECT_EQ(launcher->started.size(), 1u);
    EXPECT_THAT(lines, ElementsAre("✅ Launched and switched to Editor"));

    lines.clear();
    EXPECT_EQ(ActionExecutor::execute(OutputType::LaunchApp{"missing", "Missing"}, {}, 0, std::nullopt),
              ActionExecutionError::eventCreationFailed("launchApp"));
    EXPECT_THAT(lines, ElementsAre("❌ Failed to launch Missing (missing): program not found: vantrel-no-such-program"));
}

TEST_F(FreedesktopWorkspaceTest, WindowsAreNamedByTheirDesktopEntry)
{
    struct Case {
        const char* gtkId;
        const char* instance;
        const char* className;
        std::optional<QString> id;
    };
    const Case cases[] = {
        {"org.example.Editor", "", "", QStringLiteral("org.example.Editor")},
        {"", "editor", "ExampleEditor", QStringLiteral("org.example.Editor")},
        {"", "tool", "Tool", std::nullopt},
        {"", "vendor-tool", "Whatever", QStringLiteral("vendor-tool")},
        {"", "xterm", "XTerm", std::nullopt},
    };
    DesktopEntryIndex index;
    for (const Case& c : cases)
        EXPECT_EQ(index.idForWindow(c.gtkId, c.instance, c.className), c.id) << c.className;
}

TEST_F(FreedesktopWorkspaceTest, IndexNoticesNewEntries)
{
    DesktopEntryIndex index;
    EXPECT_EQ(index.idForWindow("", "newapp", "NewApp"), std::nullopt);
    // Folder times have a resolution of their own; make the change visible.
    QFile::remove(userApplications + "/org.example.Editor.desktop");
    write(userApplications + "/org.example.NewApp.desktop", "[Desktop Entry]\nType=Application\nName=New\nExec=true\n");
    const std::time_t later = std::time(nullptr) + 5;
    const utimbuf times{later, later};
    ASSERT_EQ(utime(userApplications.toLocal8Bit().constData(), &times), 0);
    EXPECT_EQ(index.idForWindow("", "newapp", "NewApp"), QStringLiteral("org.example.NewApp"));
}

}  // namespace
