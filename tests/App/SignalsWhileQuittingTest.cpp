// As at log-out, where a desktop session's processes get SIGTERM and at
// once SIGHUP, or as Ctrl+C pressed twice in a terminal: a node drawn on the
// canvas moments before two signals close together. The second signal never
// ends Vantrel before the canvas is written.
#include "Support/ProgramOutput.h"
#include "Support/RunningVantrel.h"
#include "Support/UserAtTheCanvas.h"
#include "Support/WaitFor.h"
#include "Support/WindowProbe.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <csignal>
#include <optional>
#include <string>

using namespace vantrel;

namespace {

struct SignalPair {
    int first;
    int second;
    const char* what;
    QByteArray firstName;
    QByteArray secondName;
};

}  // namespace

TEST(SignalsWhileQuitting, TwoSignalsRightAfterAnEditKeepItAndEndWithStatusZero)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
    test::WindowProbe windows(QString::fromLocal8Bit(display));
    ASSERT_TRUE(windows.display());

    const SignalPair pairs[] = {
        {SIGTERM, SIGHUP, "SIGTERM, then SIGHUP (log-out)", "SIGTERM", "SIGHUP"},
        {SIGINT, SIGINT, "SIGINT twice (Ctrl+C, Ctrl+C)", "SIGINT", "SIGINT"},
    };
    for (const SignalPair& pair : pairs) {
        for (const int milliseconds : {0, 5, 20}) {
            SCOPED_TRACE(std::string(pair.what) + ", the first " + std::to_string(milliseconds)
                         + " ms after the edit and the second as long after it");
            QTemporaryDir home;
            ASSERT_TRUE(home.isValid());
            QProcess app;
            test::ProgramOutput said(app);
            const std::optional<test::WindowProbe::TopLevel> main = test::startWithoutMidi(
                app, QStringLiteral(VANTREL_APP_BINARY), windows, QString::fromLocal8Bit(display), home);
            ASSERT_TRUE(main) << said.str();

            ASSERT_TRUE(test::drawNode(windows, *main, said, main->frame.center(), XK_t, 1))
                << "the node never reached the canvas:\n" << said.str();

            // The pauses are the scenario, well before the edit's own write
            // is due; nothing here waits on them for a result.
            const auto pid = static_cast<pid_t>(app.processId());
            QThread::msleep(milliseconds);
            ASSERT_EQ(::kill(pid, pair.first), 0);
            QThread::msleep(milliseconds);
            ::kill(pid, pair.second);  // it may have ended already

            const bool finished = app.waitForFinished(test::eventDeadlineMilliseconds);
            if (!finished) app.kill();
            app.waitForFinished();
            const std::string output = said.str();
            ASSERT_TRUE(finished) << "still running; output:\n" << output;
            EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "ended by signal " << app.exitCode() << ":\n"
                                                              << output;
            EXPECT_EQ(app.exitCode(), 0) << output;
            // Once: two signals pending together arrive in the kernel's order.
            EXPECT_EQ(said.text().count("ℹ️ Quitting on "), 1) << output;
            EXPECT_TRUE(said.text().contains("ℹ️ Quitting on " + pair.firstName)
                        || said.text().contains("ℹ️ Quitting on " + pair.secondName))
                << output;
            EXPECT_EQ(test::nodesKeptIn(home), 1u) << output;
        }
    }
}
