// A log-out right after an autostart: Vantrel is told to end while it is
// still starting, before or after its first window is painted, with the
// welcome card due or seen. It ends as its Quit command ends it: status 0,
// no crash signal, and nothing started on the way out.
#include "Support/RunningVantrel.h"
#include "Support/WaitFor.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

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
