// A signal from outside (kill, Ctrl+C, the session ending) reaches the
// program as an ordinary call on its event loop, once, and a second signal
// is left to end the process at once.
#include "Platform/TerminationSignals.h"
#include "Support/WaitFor.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace vantrel;

namespace {

sighandler_t currentHandler(int signalNumber)
{
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

struct Case {
    int signalNumber;
    const char* name;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class TerminationSignalsTest : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(TerminationSignalsTest, quitsOnTheEventLoopOnceAndLeavesTheNextSignalItsDefaultAction)
{
    const Case c = GetParam();
    std::vector<std::string> quits;
    {
        TerminationSignals signalsWatch([&](const std::string& name) { quits.push_back(name); });
        ASSERT_TRUE(signalsWatch.isInstalled());
        EXPECT_NE(currentHandler(c.signalNumber), SIG_DFL);

        ASSERT_EQ(::raise(c.signalNumber), 0);
        // Nothing runs inside the handler: the quit waits for the event loop.
        EXPECT_TRUE(quits.empty());
        ASSERT_TRUE(test::waitFor([&] { return !quits.empty(); }));
        EXPECT_EQ(quits, std::vector<std::string>{c.name});

        // A second signal of any of the three would now end the process.
        for (int other : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(currentHandler(other), SIG_DFL) << other;

        QCoreApplication::processEvents();
        EXPECT_EQ(quits.size(), 1u);
    }
    // Gone, it leaves the handlers as it found them.
    EXPECT_EQ(currentHandler(c.signalNumber), SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         ::testing::Values(Case{SIGTERM, "SIGTERM"}, Case{SIGINT, "SIGINT"}, Case{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerminationSignals, restoresTheHandlersItReplacedWhenNoSignalCame)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    sigaction(SIGHUP, &ignore, &before);
    {
        TerminationSignals signalsWatch([](const std::string&) {});
        EXPECT_NE(currentHandler(SIGHUP), SIG_IGN);
    }
    EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);
    sigaction(SIGHUP, &before, nullptr);
}

// A second signal while quitting ends the process at once, with the
// signal's own status; checked in a child so the test run survives it.
TEST(TerminationSignals, aSecondSignalWhileQuittingEndsTheProcess)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first signal asks to quit; the quit has not run when the second comes.
        TerminationSignals signalsWatch([](const std::string&) {});
        ::raise(SIGTERM);
        ::raise(SIGTERM);
        ::_exit(3);  // never reached when the second signal ends the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

// A signal that comes while the program is still starting, before its event
// loop and the watcher exist, is not lost and does not end the process: the
// watcher made later quits at the first turn of the loop.
TEST(TerminationSignals, aSignalCaughtEarlyReachesTheWatcherMadeLater)
{
    ASSERT_TRUE(TerminationSignals::catchEarly());
    EXPECT_NE(currentHandler(SIGTERM), SIG_DFL);
    ASSERT_EQ(::raise(SIGTERM), 0);
    std::vector<std::string> quits;
    {
        TerminationSignals signalsWatch([&](const std::string& name) { quits.push_back(name); });
        EXPECT_TRUE(signalsWatch.isInstalled());
        ASSERT_TRUE(test::waitFor([&] { return !quits.empty(); }));
        EXPECT_EQ(quits, std::vector<std::string>{"SIGTERM"});
    }
    EXPECT_EQ(currentHandler(SIGTERM), SIG_DFL);
}
