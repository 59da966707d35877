// The input backends' libraries (XTest and XInput 2, MIDI, the touchpad) are
// loaded after the first window is painted, as modules beside the program;
// without its modules the program says so and runs on without that input.
#include "Support/WaitFor.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Libraries that only the input backends use, by the start of their file names.
const char* const inputBackendLibraries[] = {"libXtst.so", "libXi.so", "librtmidi.so", "libjack.so", "libasound.so",
                                             "libdb-5", "libinput.so", "libevdev.so", "libudev.so"};
const char* const modules[] = {"vantrel-x11-input.so", "vantrel-midi.so", "vantrel-touchpad.so"};

struct ProbedRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    std::set<std::string> atFirstPaint;  // shared objects mapped, by file name
    std::set<std::string> settled;       // the same a second later
};

std::set<std::string> libraryList(const QByteArray& output, const QByteArray& key)
{
    std::set<std::string> names;
    for (const QByteArray& line : output.split('\n')) {
        const QByteArray prefix = "startup-probe " + key + "=";
        if (!line.startsWith(prefix)) continue;
        for (const QByteArray& name : line.mid(prefix.size()).split(','))
            if (!name.isEmpty()) names.insert(name.toStdString());
    }
    return names;
}

bool anyStartsWith(const std::set<std::string>& names, const std::string& start)
{
    for (const std::string& name : names)
        if (name.rfind(start, 0) == 0) return true;
    return false;
}

// Runs `program` on the test display with the start-up probe, which reports
// the first paint and quits a second later.
ProbedRun runProbed(const QString& program, const QString& display)
{
    ProbedRun run;
    QTemporaryDir home;
    if (!home.isValid()) return run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("VANTREL_STARTUP_PROBE", "1");
    environment.remove("QT_QPA_PLATFORM");
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(program, {});
    if (!app.waitForStarted(vantrel::test::eventDeadlineMilliseconds)) return run;
    run.finished = app.waitForFinished(60000);
    if (!run.finished) app.kill();
    app.waitForFinished();
    run.output = app.readAll();
    run.exitCode = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    run.atFirstPaint = libraryList(run.output, "libraries");
    run.settled = libraryList(run.output, "settled_libraries");
    return run;
}

TEST(BackendModules, TheInputBackendsAreLoadedAfterTheFirstPaint)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
    const ProbedRun run = runProbed(QStringLiteral(VANTREL_APP_BINARY), QString::fromLocal8Bit(display));
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    ASSERT_FALSE(run.atFirstPaint.empty()) << run.output.toStdString();
    ASSERT_FALSE(run.settled.empty()) << run.output.toStdString();
    EXPECT_TRUE(anyStartsWith(run.atFirstPaint, "libQt6Widgets.so")) << run.output.toStdString();

    for (const char* library : inputBackendLibraries)
        EXPECT_FALSE(anyStartsWith(run.atFirstPaint, library)) << library << " is mapped at the first paint";
    for (const char* module : modules) {
        EXPECT_FALSE(run.atFirstPaint.count(module)) << module << " is loaded at the first paint";
        EXPECT_TRUE(run.settled.count(module)) << module << " is not loaded after start-up:\n"
                                               << run.output.toStdString();
    }
    for (const char* library : {"libXtst.so", "libXi.so", "librtmidi.so", "libjack.so", "libinput.so"})
        EXPECT_TRUE(anyStartsWith(run.settled, library)) << library << " is not mapped after start-up";
    EXPECT_FALSE(run.output.contains(" is off: ")) << run.output.toStdString();
}

TEST(BackendModules, WithoutItsModulesTheProgramSaysSoAndRunsWithoutThatInput)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
    // The program alone in a folder of its own: no module beside it.
    QTemporaryDir alone;
    ASSERT_TRUE(alone.isValid());
    const QString program = QDir(alone.path()).filePath(QStringLiteral("vantrel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_APP_BINARY), program));

    const ProbedRun run = runProbed(program, QString::fromLocal8Bit(display));
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("startup-probe shown_ns=")) << run.output.toStdString();
    for (const char* line : {"❌ Posting input and watching global input is off: vantrel-x11-input.so is in none of ",
                             "❌ MIDI is off: vantrel-midi.so is in none of ",
                             "❌ Touchpad input is off: vantrel-touchpad.so is in none of "}) {
        EXPECT_TRUE(run.output.contains(line)) << line << "\n" << run.output.toStdString();
        // Said once, however often the backend is asked for.
        EXPECT_EQ(run.output.count(line), 1) << line << "\n" << run.output.toStdString();
    }
    for (const char* library : inputBackendLibraries)
        EXPECT_FALSE(anyStartsWith(run.settled, library)) << library << " is mapped without its module";
}

}  // namespace
