// A signal from outside (kill, Ctrl+C, the session ending) reaches the
// program as an ordinary call on its event loop, once; signals that follow
// never end the process before the program says its work is written, and
// end it at once after that.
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

TEST_P(TerminationSignalsTest, quitsOnTheEventLoopOnceAndTheSignalsThatFollowOnlyJoinTheFirst)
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

        // While it quits, a signal of any of the three is caught as well
        // (raised only then: it would end this test's process otherwise).
        for (int other : {SIGTERM, SIGINT, SIGHUP}) {
            ASSERT_NE(currentHandler(other), SIG_DFL) << other;
            ASSERT_EQ(::raise(other), 0);
        }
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

namespace {

// How a process ended: its exit status, or minus the signal that ended it.
int endingOf(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// What the child does once the signals it raised left it running.
constexpr int livedOn = 3;

struct SignalsWhileQuitting {
    const char* what;
    int first;
    int second;
};

class TerminationSignalsWhileQuitting : public ::testing::TestWithParam<SignalsWhileQuitting> {};

void PrintTo(const SignalsWhileQuitting& c, std::ostream* os) { *os << c.what; }

}  // namespace

// As at log-out (SIGTERM and at once SIGHUP) or Ctrl+C pressed twice: the
// second signal comes before the quit has run, and the process lives on to
// write the work; a signal after that ends it at once with the status it
// was given. Checked in a child, so the test run survives it.
TEST_P(TerminationSignalsWhileQuitting, endTheProcessOnlyOnceItsWorkIsWritten)
{
    const SignalsWhileQuitting c = GetParam();
    for (const bool watcherGone : {false, true}) {
        SCOPED_TRACE(watcherGone ? "the watcher gone before the last signal" : "the watcher still there");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                TerminationSignals signalsWatch([](const std::string&) {});
                ::raise(c.first);
                ::raise(c.second);
                ::raise(c.second);
                if (currentHandler(c.first) == SIG_DFL) ::_exit(livedOn + 1);  // a later signal would end it
                TerminationSignals::endAtOnceFromNow(0);
                if (!watcherGone) {
                    ::raise(c.first);
                    ::_exit(livedOn);
                }
            }
            ::raise(c.second);
            ::_exit(livedOn);
        }
        EXPECT_EQ(endingOf(child), 0) << "a negative value is the signal that ended it, " << livedOn
                                      << " that it lived on after its work was written, " << livedOn + 1
                                      << " that the handlers were gone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TerminationSignalsWhileQuitting,
    ::testing::Values(SignalsWhileQuitting{"SIGTERM_then_SIGHUP", SIGTERM, SIGHUP},
                      SignalsWhileQuitting{"SIGINT_twice", SIGINT, SIGINT},
                      SignalsWhileQuitting{"SIGHUP_then_SIGTERM", SIGHUP, SIGTERM}),
    [](const auto& info) { return std::string(info.param.what); });

// A later start waiting for the running Vantrel to answer has nothing to
// keep: Ctrl+C ends it at once, not after the minute it may wait. From the
// moment it holds the data folder and begins its own work, signals are held
// for the quit again.
TEST(TerminationSignals, endAtOnceWhileNothingIsKeptAndAreHeldOnceWorkBegins)
{
    for (const bool workBegun : {false, true}) {
        SCOPED_TRACE(workBegun ? "work begun" : "waiting to hand over");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TerminationSignals::endAtOnceFromNow(0);
            if (!TerminationSignals::catchEarly()) ::_exit(livedOn + 1);
            if (workBegun) TerminationSignals::holdFromNow();
            ::raise(SIGINT);
            ::_exit(livedOn);
        }
        EXPECT_EQ(endingOf(child), workBegun ? livedOn : 0);
    }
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
