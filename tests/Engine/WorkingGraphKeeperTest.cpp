// The working graph is written after a pause in editing, on a thread of its
// own, and at once when Vantrel quits; virtual time drives the pauses.
#include "EngineFixture.h"

#include "Core/Json/JsonWriter.h"
#include "Core/LabelDefinition.h"
#include "Engine/WorkingGraphKeeper.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// The working graph file, whose writes a test may hold at their start until
// it lets them go on, to change the graph while a write is under way.
class HeldWorkingGraphFile : public WorkingGraphFile {
public:
    using WorkingGraphFile::WorkingGraphFile;

    Outcome write(const Graph& graph, double now, const QDateTime& wallClock) override
    {
        {
            std::unique_lock lock(mutex_);
            ++started_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return !holding_ || released_ >= started_; });
        }
        return WorkingGraphFile::write(graph, now, wallClock);
    }

    // From now on every write waits at its start for letGo().
    void hold()
    {
        const std::lock_guard lock(mutex_);
        holding_ = true;
        released_ = started_;
    }
    // Lets the write waiting at its start go on.
    void letGo()
    {
        const std::lock_guard lock(mutex_);
        ++released_;
        changed_.notify_all();
    }
    // How many writes have started, once that has stayed the same for a
    // moment: a write that is due starts at once on the writer's thread.
    int started()
    {
        std::unique_lock lock(mutex_);
        int seen = started_;
        while (changed_.wait_for(lock, std::chrono::milliseconds(200), [&] { return started_ != seen; }))
            seen = started_;
        return seen;
    }
    // Waits until `count` writes have started.
    bool waitUntilStarted(int count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(eventDeadlineMilliseconds),
                                 [&] { return started_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    int started_ = 0;
    int released_ = 0;
};

class WorkingGraphKeeperTest : public EngineTest {
protected:
    // Lets a write under way end and its outcome arrive.
    void finishWriting() { ASSERT_TRUE(waitFor([&] { return !keeper.isWriting(); })); }

    std::string onDisk() const
    {
        QFile saved(path);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll().toStdString() : std::string();
    }

    QTemporaryDir folder;
    QString path = folder.filePath("graph.json");
    std::shared_ptr<HeldWorkingGraphFile> file =
        std::make_shared<HeldWorkingGraphFile>(path, folder.filePath("Backups"));
    std::vector<WorkingGraphFile::Outcome> reports;
    WorkingGraphKeeper keeper{engine, scheduler, file,
                              [this](const WorkingGraphFile::Outcome& outcome) { reports.push_back(outcome); }};
};

}  // namespace

TEST_F(WorkingGraphKeeperTest, AChangeIsWrittenAfterAShortPauseAndNothingWaitsWhileNothingChanges)
{
    engine.setGraph(Graph("First"));
    scheduler.advance(WorkingGraphKeeper::quietPause - 0.01);
    finishWriting();
    EXPECT_FALSE(QFile::exists(path)) << "written before the pause was over";

    scheduler.advance(0.01);
    finishWriting();
    EXPECT_EQ(onDisk(), json::writeDocument(Graph("First")));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].failure);
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "an idle keeper keeps no timer";
}

TEST_F(WorkingGraphKeeperTest, ADragIsAFewWritesAndNoChangeWaitsLongerThanTheLongestWait)
{
    // Three seconds of a card dragged at 60 steps a second.
    Graph dragged("Drag");
    dragged.nodes.emplace_back(LabelDefinition(), Point{0, 0});
    const double step = 1.0 / 60;
    const double start = scheduler.now();
    std::vector<double> writtenAt;
    for (int i = 0; i < 180; ++i) {
        dragged.nodes[0].position.x = i;
        engine.setGraph(dragged);
        scheduler.advance(step);
        finishWriting();
        if (reports.size() > writtenAt.size()) writtenAt.push_back(scheduler.now());
    }
    EXPECT_GE(writtenAt.size(), 3u);
    EXPECT_LE(writtenAt.size(), 5u) << "a drag of 180 steps";
    double previous = start;
    for (double at : writtenAt) {
        EXPECT_LE(at - previous, WorkingGraphKeeper::longestWait + 2 * step) << "at " << at;
        previous = at;
    }
    // A pause after the last step writes where the card came to rest.
    scheduler.advance(1);
    finishWriting();
    EXPECT_EQ(onDisk(), json::writeDocument(dragged));
    for (const auto& outcome : reports) EXPECT_FALSE(outcome.failure);
}

TEST_F(WorkingGraphKeeperTest, QuittingWritesAtOnceAndOnlyWhatChanged)
{
    EXPECT_FALSE(keeper.saveNow(WorkingGraphKeeper::Write::whenChanged)) << "nothing changed";
    EXPECT_FALSE(QFile::exists(path));

    engine.setGraph(Graph("Unsaved"));
    const auto outcome = keeper.saveNow(WorkingGraphKeeper::Write::whenChanged);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->failure);
    EXPECT_EQ(onDisk(), json::writeDocument(Graph("Unsaved")));
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    // The pause that was under way writes nothing more.
    scheduler.advance(1);
    finishWriting();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(keeper.saveNow(WorkingGraphKeeper::Write::whenChanged));
}

TEST_F(WorkingGraphKeeperTest, AWriteUnderWayEndsBeforeTheLastOne)
{
    engine.setGraph(Graph("Earlier"));
    scheduler.advance(WorkingGraphKeeper::quietPause);  // a write starts
    engine.setGraph(Graph("Last"));
    const auto outcome = keeper.saveNow(WorkingGraphKeeper::Write::whenChanged);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->failure);
    ASSERT_EQ(reports.size(), 1u) << "the earlier write's outcome comes first";
    EXPECT_EQ(onDisk(), json::writeDocument(Graph("Last")));
}

TEST_F(WorkingGraphKeeperTest, AFailedWriteIsReportedAndTriedAgainAtTheEnd)
{
    ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file belongs
    engine.setGraph(Graph("Mine"));
    scheduler.advance(WorkingGraphKeeper::quietPause);
    finishWriting();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].failure);
    EXPECT_TRUE(reports[0].failure->contains("is a folder, not a file")) << reports[0].failure->toStdString();
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "a failure is not retried in a loop";

    ASSERT_TRUE(QDir(path).removeRecursively());
    const auto outcome = keeper.saveNow(WorkingGraphKeeper::Write::whenChanged);
    ASSERT_TRUE(outcome) << "the graph was never kept";
    EXPECT_FALSE(outcome->failure);
    EXPECT_EQ(onDisk(), json::writeDocument(Graph("Mine")));
}

// What a crash or kill -9 can lose (README: "Where your work is kept"): a
// change is written once its pause has passed and any write under way has
// ended, then at once; so it is on disk at most the pause and two writes'
// time after it was made, however slow the writes are.
TEST_F(WorkingGraphKeeperTest, AChangeMadeWhileAWriteIsUnderWayIsWrittenOnceThatWriteEnds)
{
    file->hold();
    engine.setGraph(Graph("First"));
    scheduler.advance(WorkingGraphKeeper::quietPause);
    ASSERT_TRUE(file->waitUntilStarted(1));
    ASSERT_TRUE(keeper.isWriting());

    // Its pause passes while the first write is still under way: it waits
    // for that write, and for nothing more.
    engine.setGraph(Graph("Second"));
    scheduler.advance(WorkingGraphKeeper::quietPause);
    EXPECT_EQ(file->started(), 1) << "two writes of one file at once";
    const double firstEnds = scheduler.now();
    file->letGo();
    ASSERT_TRUE(waitFor([&] { return reports.size() == 1; }));
    ASSERT_TRUE(file->waitUntilStarted(2)) << "the change waits although its pause is over";
    EXPECT_EQ(scheduler.now(), firstEnds);
    file->letGo();
    finishWriting();
    EXPECT_EQ(onDisk(), json::writeDocument(Graph("Second")));

    // A change whose pause is not over when the write under way ends waits
    // for its pause, as it would have without that write.
    engine.setGraph(Graph("Third"));
    scheduler.advance(WorkingGraphKeeper::quietPause);
    ASSERT_TRUE(file->waitUntilStarted(3));
    engine.setGraph(Graph("Fourth"));
    scheduler.advance(WorkingGraphKeeper::quietPause / 2);
    file->letGo();
    ASSERT_TRUE(waitFor([&] { return reports.size() == 3; }));
    EXPECT_EQ(file->started(), 3) << "written before its pause was over";
    scheduler.advance(WorkingGraphKeeper::quietPause / 2);
    ASSERT_TRUE(file->waitUntilStarted(4));
    file->letGo();
    finishWriting();
    EXPECT_EQ(onDisk(), json::writeDocument(Graph("Fourth")));
    for (const auto& outcome : reports) EXPECT_FALSE(outcome.failure);
}
