#include "Infrastructure/InitialAppSetup.h"

#include "Core/Storage/UserDefaults.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Platform/ConsoleLog.h"
#include "Support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

class InitialAppSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QDir(base + "/Vantrel").removeRecursively();
        UserDefaults::shared().remove(AppStorageKeys::initialSetupComplete);
        previousSink = ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        ConsoleLog::setSink(previousSink);
        QDir(base + "/Vantrel").removeRecursively();
    }

    // Runs the setup with a seeder that counts its calls.
    void launch(std::optional<std::string> seedFailure = std::nullopt)
    {
        InitialAppSetup::performIfNeeded([this, seedFailure] {
            ++seedCalls;
            return seedFailure;
        });
    }

    QString base;
    std::vector<std::string> lines;
    int seedCalls = 0;
    ConsoleLog::Sink previousSink;
};

const QStringList folders = {"Vantrel", "Vantrel/Backups", "Vantrel/Presets", "Vantrel/Themes", "Vantrel/Petals",
                             "Vantrel/Petals/Backups"};

}  // namespace

TEST_F(InitialAppSetupTest, FirstLaunchMakesEveryFolderAndSetsTheFlag)
{
    EXPECT_FALSE(UserDefaults::shared().contains(AppStorageKeys::initialSetupComplete));
    launch();
    for (const QString& folder : folders) EXPECT_TRUE(QFileInfo(base + "/" + folder).isDir()) << folder.toStdString();
    EXPECT_FALSE(QFileInfo(base + "/Vantrel/PetalGraphs").exists());
    EXPECT_FALSE(QFileInfo(base + "/Vantrel/PetalStyles").exists());
    EXPECT_EQ(seedCalls, 1);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(UserDefaults::shared().value(AppStorageKeys::initialSetupComplete).toBool());
}

TEST_F(InitialAppSetupTest, OnAFullDiskTheFirstLaunchKeepsTheSettingsFileAndSaysSo)
{
    // The flag written at start replaced the settings file with a cut-off one,
    // and the user's node defaults and other settings were gone.
    QSettings& defaults = UserDefaults::shared();
    defaults.setValue("nodeDefaults/action", QByteArray(4000, 'a'));
    UserDefaults::save(defaults);
    QFile file(defaults.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    static QStringList said;
    said.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { said.append(line); });
    {
        test::FileSizeLimit full(1024);
        launch();
    }
    qInstallMessageHandler(previous);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("❌ Settings: failed to save " + defaults.fileName() + ": File too large"))
        << said[0].toStdString();
    defaults.remove("nodeDefaults/action");
}

TEST_F(InitialAppSetupTest, FolderListIsInCreationOrder)
{
    const auto list = InitialAppSetup::folderList("/home/u/.local/share");
    const std::vector<std::string> expected = {
        "/home/u/.local/share/Vantrel",         "/home/u/.local/share/Vantrel/Backups",
        "/home/u/.local/share/Vantrel/Presets", "/home/u/.local/share/Vantrel/Themes",
        "/home/u/.local/share/Vantrel/Petals",  "/home/u/.local/share/Vantrel/Petals/Backups"};
    EXPECT_EQ(list, expected);
}

TEST_F(InitialAppSetupTest, SecondLaunchCreatesNothingButStillEnsuresThePetal)
{
    launch();
    lines.clear();
    launch();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(seedCalls, 2);
    EXPECT_TRUE(UserDefaults::shared().value(AppStorageKeys::initialSetupComplete).toBool());
}

TEST_F(InitialAppSetupTest, DeletedFoldersComeBackAtTheNextLaunch)
{
    launch();
    QDir(base + "/Vantrel/Presets").removeRecursively();
    QDir(base + "/Vantrel/Petals").removeRecursively();
    launch();
    for (const QString& folder : folders) EXPECT_TRUE(QFileInfo(base + "/" + folder).isDir()) << folder.toStdString();
}

TEST_F(InitialAppSetupTest, AFileInTheWayFailsOnlyThatFolderAndItsChildren)
{
    QDir().mkpath(base + "/Vantrel");
    {
        QFile blocker(base + "/Vantrel/Petals");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    launch();
    ASSERT_EQ(lines.size(), 2u);
    const std::string prefix = "❌ Initial setup: failed to create " + base.toStdString() + "/Vantrel/Petals";
    EXPECT_EQ(lines[0].rfind(prefix + ": ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(prefix + "/Backups: ", 0), 0u) << lines[1];
    // The folders before it were made, the Petal still ensured, the flag still set.
    EXPECT_TRUE(QFileInfo(base + "/Vantrel/Themes").isDir());
    EXPECT_EQ(seedCalls, 1);
    EXPECT_TRUE(UserDefaults::shared().value(AppStorageKeys::initialSetupComplete).toBool());
}

TEST_F(InitialAppSetupTest, AFailedPetalSeedIsPrintedAndTheLaunchGoesOn)
{
    launch("the disk is full");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "❌ Initial setup: failed to seed default Petal: the disk is full");
    EXPECT_TRUE(UserDefaults::shared().value(AppStorageKeys::initialSetupComplete).toBool());
}

TEST_F(InitialAppSetupTest, WithoutAPetalStoreOnlyTheFoldersAreMade)
{
    InitialAppSetup::performIfNeeded({});
    for (const QString& folder : folders) EXPECT_TRUE(QFileInfo(base + "/" + folder).isDir());
    EXPECT_TRUE(lines.empty());
}
