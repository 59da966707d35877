// The working graph file and its rolling backups: saves come after every
// pause in editing, so backups are made once a run and then at most every
// ten minutes, and a save never fails for a backup's name.
#include "Core/Json/JsonWriter.h"
#include "Engine/GraphBackups.h"
#include "Core/LabelDefinition.h"
#include "Engine/WorkingGraphFile.h"
#include "Support/DocumentSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

class WorkingGraphFileTest : public ::testing::Test {
protected:
    QStringList backups() const { return QDir(folder.filePath("Backups")).entryList({"*.json"}, QDir::Files); }
    QByteArray onDisk() const
    {
        QFile saved(path);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }
    std::unique_ptr<WorkingGraphFile> newRun() const
    {
        return std::make_unique<WorkingGraphFile>(path, folder.filePath("Backups"));
    }

    QTemporaryDir folder;
    QString path = folder.filePath("graph.json");
    const QDateTime noon{QDate(2024, 5, 1), QTime(12, 0)};
};

}  // namespace

TEST_F(WorkingGraphFileTest, EachRunBacksUpTheFileTheLastRunLeftThenEveryTenMinutes)
{
    auto run = newRun();
    // The first file of all: nothing to back up.
    EXPECT_FALSE(run->write(Graph("One"), 0, noon).failure);
    EXPECT_TRUE(backups().isEmpty());
    // Saves every second of a run, all in the same second of the clock.
    for (int i = 1; i <= 20; ++i) EXPECT_FALSE(run->write(Graph("One"), i, noon).failure) << i;
    EXPECT_TRUE(backups().isEmpty()) << "a run's own first file waits for the next run or the interval";

    EXPECT_FALSE(run->write(Graph("Two"), WorkingGraphFile::backupInterval, noon).failure);
    ASSERT_EQ(backups(), QStringList({"graph-20240501-120000.json"}));
    EXPECT_EQ(onDisk().toStdString(), json::writeDocument(Graph("Two")));

    // The next run backs up what this one left, even in the same second.
    auto next = newRun();
    EXPECT_FALSE(next->write(Graph("Three"), 0, noon).failure);
    ASSERT_EQ(backups().size(), 2);
    QFile second(folder.filePath("Backups/graph-20240501-120000-1.json"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll().toStdString(), json::writeDocument(Graph("Two")));
}

TEST_F(WorkingGraphFileTest, TheBackupsReachBackOverTheLastTenRuns)
{
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(newRun()->write(Graph("Run " + std::to_string(i)), 0, noon.addSecs(i)).failure) << i;
    const QStringList kept = backups();
    ASSERT_EQ(kept.size(), GraphBackups::maxBackupFiles);
    // Runs 1 to 13 each backed up what the run before left; the oldest three went.
    EXPECT_FALSE(kept.contains("graph-20240501-120003.json"));
    EXPECT_TRUE(kept.contains("graph-20240501-120004.json"));
    EXPECT_TRUE(kept.contains("graph-20240501-120013.json"));
}

TEST_F(WorkingGraphFileTest, AnUnreadableFileIsSetAsideInsteadOfBackedUp)
{
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{cut");
    broken.close();
    auto run = newRun();
    const QString copy = folder.filePath("graph.unreadable-20240501-120000.json");
    run->keepAsideBeforeReplacing(copy);

    const WorkingGraphFile::Outcome outcome = run->write(Graph("New"), 0, noon);
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(outcome.keptAside, copy);
    EXPECT_TRUE(backups().isEmpty());
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "{cut");

    // Set aside once.
    EXPECT_FALSE(run->write(Graph("Newer"), 1, noon).keptAside);
    EXPECT_EQ(onDisk().toStdString(), json::writeDocument(Graph("Newer")));
}

TEST_F(WorkingGraphFileTest, AGraphThatCannotBeEncodedReplacesNothing)
{
    auto run = newRun();
    ASSERT_FALSE(run->write(Graph("Good"), 0, noon).failure);
    Graph broken("Broken");
    broken.nodes.emplace_back(LabelDefinition(), Point{std::nan(""), 0});
    const WorkingGraphFile::Outcome outcome = run->write(broken, 1, noon);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(onDisk().toStdString(), json::writeDocument(Graph("Good")));
}

TEST_F(WorkingGraphFileTest, AGraphPastTheReadLimitReplacesNothingAndIsNoReasonForABackup)
{
    auto run = newRun();
    ASSERT_FALSE(run->write(Graph("Small"), 0, noon).failure);
    auto next = newRun();  // would back up what the last run left
    const std::string small = json::writeDocument(Graph("Small"));
    test::DocumentSizeLimit lowered(static_cast<qint64>(small.size()) + 16);
    const WorkingGraphFile::Outcome outcome = next->write(Graph(std::string(64, 'x')), 0, noon);
    ASSERT_TRUE(outcome.failure);
    EXPECT_TRUE(outcome.failure->contains("nothing was written")) << outcome.failure->toStdString();
    EXPECT_EQ(onDisk().toStdString(), small);
    EXPECT_TRUE(backups().isEmpty());
}
