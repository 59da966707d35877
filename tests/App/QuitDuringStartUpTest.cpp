// A log-out right after an autostart: Vantrel is told to end while it is
// still starting, before or after its first window is painted, with the
// welcome card due or seen. It ends as its Quit command ends it: status 0,
// no crash signal, and nothing started on the way out.
#include "Core/LabelDefinition.h"
#include "Support/RunningVantrel.h"
#include "Support/WaitFor.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>

using namespace vantrel;

TEST(QuitDuringStartUp, ASignalAtAnyMomentOfTheStartEndsVantrelWithoutACrash)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";

    // The moments cover the whole start: before the window exists, while it
    // is first painted and the welcome card is due, and after live input
    // started.
    const int moments[] = {0, 40, 80, 120, 160, 200, 250, 350, 500, 1000};
    for (const bool welcomeDue : {true, false}) {
        for (const int milliseconds : moments) {
            SCOPED_TRACE(std::string(welcomeDue ? "welcome card due" : "welcome card seen") + ", SIGTERM after " +
                         std::to_string(milliseconds) + " ms");
            QTemporaryDir home;
            ASSERT_TRUE(home.isValid());
            if (!welcomeDue) {
                ASSERT_TRUE(test::markWelcomeSeen(home));
            }
            QProcess app;
            app.setProcessEnvironment(test::applicationEnvironment(QString::fromLocal8Bit(display), home));
            app.setProcessChannelMode(QProcess::MergedChannels);
            app.start(QStringLiteral(VANTREL_APP_BINARY), {});
            ASSERT_TRUE(app.waitForStarted(test::eventDeadlineMilliseconds));
            // The moment is what varies between runs; nothing here waits on
            // it for a result.
            QThread::msleep(milliseconds);
            app.terminate();
            const bool finished = app.waitForFinished(test::eventDeadlineMilliseconds);
            if (!finished) app.kill();
            app.waitForFinished();
            const QString output = QString::fromUtf8(app.readAll());
            ASSERT_TRUE(finished) << "still running; output:\n" << output.toStdString();
            if (app.exitStatus() == QProcess::CrashExit && app.exitCode() == SIGTERM &&
                output.trimmed().isEmpty()) {
                // Ended by the signal's default action before the program
                // ran a line of its own (the loader was still at work):
                // nothing was made, so nothing was lost.
                continue;
            }
            EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
            EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
            const qsizetype quitting = output.indexOf(QStringLiteral("Quitting on SIGTERM"));
            if (quitting >= 0) {
                EXPECT_EQ(output.indexOf(QStringLiteral("Listening to MIDI source"), quitting), -1)
                    << "MIDI started after quitting began:\n"
                    << output.toStdString();
            }
        }
    }
}

namespace {

// Every file below `folder` (folders themselves aside: a start makes the
// empty ones it needs), by its path relative to it: its bytes, or what else
// is there ("<link to ...>", "<other>").
std::map<QString, QByteArray> filesBelow(const QString& folder)
{
    std::map<QString, QByteArray> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isDir() && !entry.isSymLink()) continue;
        QByteArray& what = found[QDir(folder).relativeFilePath(entry.filePath())];
        if (entry.isSymLink()) {
            what = "<link to " + entry.symLinkTarget().toUtf8() + ">";
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            what = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        } else {
            what = "<other>";
        }
    }
    return found;
}

std::string differences(const std::map<QString, QByteArray>& before, const std::map<QString, QByteArray>& after)
{
    std::string said;
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            said += "  gone: " + path.toStdString() + "\n";
        else if (now->second != bytes)
            said += "  changed: " + path.toStdString() + "\n";
    }
    for (const auto& [path, bytes] : after)
        if (!before.count(path)) said += "  new: " + path.toStdString() + "\n";
    return said;
}

// A user's folders as Vantrel left them at its last quit: a working graph, a
// preset it opens at start, the Petals it seeded and the settings of a
// finished first start. Nothing in them needs writing at the next start.
bool makeUsedHome(const QTemporaryDir& home)
{
    const QDir data(test::dataFolderOf(home));
    if (!QDir().mkpath(data.filePath("Presets")) || !QDir().mkpath(test::configFolderOf(home))) return false;
    Graph working("Working");
    working.nodes.emplace_back(LabelDefinition("Note", 16, "Kept"), Point{120, 160});
    const std::string preset = "{\"version\":1,\"graph\":" + json::writeDocument(Graph("Live")) + ",\"petals\":[]}";
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (!write(data.filePath("graph.json"), QByteArray::fromStdString(json::writeDocument(working)))) return false;
    if (!write(data.filePath("Presets/Live.json"), QByteArray::fromStdString(preset))) return false;
    PetalStore store;
    store.setDirectoryOverride(data.filePath("Petals"));
    store.ensureDefaultPetal();
    return write(QDir(test::configFolderOf(home)).filePath("Vantrel.conf"),
                 "[General]\nVantrel.lastLoadedFlowPath=" + data.filePath("Presets/Live.json").toUtf8()
                     + "\nVantrelHasSeenWelcomeSplash=true\nVantrelInitialSetupComplete=true\n");
}

}  // namespace

// A signal can come before the program has run a line of its own: while the
// system still loads it and its libraries (a few milliseconds, a few hundred
// on a busy machine) nothing can catch it, and its default action ends the
// process, status 128 plus the signal's number. From the first line of
// `main` on, Vantrel catches it and ends with status 0. Either way nothing of
// the user's is touched: the working graph, the preset, the Petals and the
// settings are as they were, byte for byte, and nothing is left behind but
// the lock that tells later starts whether Vantrel runs. The README says so.
TEST(QuitDuringStartUp, ASignalFromTheFirstMomentOfAStartLeavesTheUsersFilesAsTheyWere)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";

    struct Signal {
        int number;
        const char* name;
    };
    const Signal sent[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    QFile readmeFile(QStringLiteral(VANTREL_README));
    ASSERT_TRUE(readmeFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString readme = QString::fromUtf8(readmeFile.readAll()).simplified();
    for (const Signal& signal : sent) {
        EXPECT_TRUE(readme.contains(QStringLiteral("%1 for %2").arg(128 + signal.number).arg(signal.name)))
            << "the README does not say how " << signal.name << " ends a start before its first line";
    }

    // Right after the program was started (the loader at work), then moments
    // that reach into the first lines of main and on into the start.
    const int moments[] = {0, 2, 5, 10, 20, 50, 100, 200};
    for (const Signal& signal : sent) {
        for (const int milliseconds : moments) {
            SCOPED_TRACE(std::string(signal.name) + " " + std::to_string(milliseconds) + " ms after the start");
            QTemporaryDir home;
            ASSERT_TRUE(home.isValid());
            ASSERT_TRUE(makeUsedHome(home));
            const std::map<QString, QByteArray> before = filesBelow(home.path());

            QProcess app;
            app.setProcessEnvironment(test::applicationEnvironment(QString::fromLocal8Bit(display), home));
            app.setProcessChannelMode(QProcess::MergedChannels);
            app.start(QStringLiteral(VANTREL_APP_BINARY), {});
            ASSERT_TRUE(app.waitForStarted(test::eventDeadlineMilliseconds));
            // The moment is what varies between runs; nothing here waits on
            // it for a result.
            if (milliseconds > 0) QThread::msleep(milliseconds);
            ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), signal.number), 0);
            const bool finished = app.waitForFinished(test::eventDeadlineMilliseconds);
            if (!finished) app.kill();
            app.waitForFinished();
            const std::string output = app.readAll().toStdString();
            ASSERT_TRUE(finished) << "still running; output:\n" << output;

            if (app.exitStatus() == QProcess::CrashExit) {
                // Ended before the program's first line could catch it.
                EXPECT_EQ(app.exitCode(), signal.number) << output;
                EXPECT_EQ(output, "") << "the program had run and then ended by the signal";
            } else {
                EXPECT_EQ(app.exitCode(), 0) << output;
            }
            std::map<QString, QByteArray> after = filesBelow(home.path());
            after.erase(QStringLiteral(".local/share/Vantrel/.instance.lock"));
            EXPECT_TRUE(after == before) << differences(before, after) << "output:\n" << output;
        }
    }
}
