// One Vantrel per data folder: the lock that decides which start runs, and
// the hand-over of a later start to the running one. Each start here is a
// SingleInstance of its own (a lock taken through another open file counts
// as another process's); a later start asks from a thread of its own while
// this one runs the event loop that answers.
#include "Infrastructure/SingleInstance.h"
#include "Infrastructure/SingleInstanceListener.h"

#include "Platform/ConsoleLog.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vantrel;
using Outcome = SingleInstance::Outcome;
using namespace std::chrono_literals;

namespace {

// The first start's side: the data folder held, later starts answered.
struct Running {
    explicit Running(const QString& folder, const QString& runtimeFolder = {}) : instance(folder)
    {
        held = instance.claim(0ms) == Outcome::first;
        if (held) listener.emplace(instance, runtimeFolder, [this] { ++shown; });
    }
    SingleInstance instance;
    bool held = false;
    std::optional<SingleInstanceListener> listener;
    int shown = 0;
};

// A later start: claims from a thread of its own while this thread answers.
Outcome claimMeanwhile(SingleInstance& later, std::chrono::milliseconds patience = test::eventDeadline)
{
    std::future<Outcome> outcome = std::async(std::launch::async, [&] { return later.claim(patience); });
    test::waitFor([&] { return outcome.wait_for(0s) == std::future_status::ready; }, patience + test::eventDeadline);
    return outcome.get();
}

// The address of the local socket at `path`.
sockaddr_un localAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::min(sizeof address.sun_path - 1, std::size_t(path.size())));
    return address;
}
const sockaddr* asSocketAddress(const sockaddr_un& address) { return reinterpret_cast<const sockaddr*>(&address); }

// A socket file at `path` that nobody listens on any more, as a process
// killed while listening leaves it.
bool leaveDeadSocket(const QString& path)
{
    const sockaddr_un address = localAddress(QFile::encodeName(path));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(socket, asSocketAddress(address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        previousSink = ConsoleLog::setSink([this](const std::string& line) { said.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink(previousSink); }

    QString folder(const QString& name = QStringLiteral("share/Vantrel")) const { return root.filePath(name); }

    QTemporaryDir root;
    std::vector<std::string> said;
    ConsoleLog::Sink previousSink;
};

}  // namespace

TEST_F(SingleInstanceTest, TheFirstStartHoldsTheFolderThroughAFileOnlyItsUserMayOpen)
{
    SingleInstance first(folder());
    EXPECT_FALSE(first.holdsTheFolder());
    ASSERT_EQ(first.claim(0ms), Outcome::first) << first.failure();
    EXPECT_TRUE(first.holdsTheFolder());
    EXPECT_TRUE(QFileInfo(folder()).isDir()) << "the data folder is made for it";
    EXPECT_EQ(first.lockFile(), folder() + "/.instance.lock");
    EXPECT_EQ(modeOf(first.lockFile()), 0600u);
    EXPECT_EQ(first.claim(0ms), Outcome::first) << "claiming again changes nothing";

    // A lock file that others could open (whoever opens it can lock it) is made this user's alone.
    SingleInstance other(folder("other"));
    ASSERT_TRUE(QDir().mkpath(folder("other")));
    QFile open(other.lockFile());
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    open.close();
    ASSERT_EQ(::chmod(QFile::encodeName(other.lockFile()).constData(), 0644), 0);
    ASSERT_EQ(other.claim(0ms), Outcome::first) << other.failure();
    EXPECT_EQ(modeOf(other.lockFile()), 0600u);
}

TEST_F(SingleInstanceTest, ALaterStartAsksTheRunningOneToShowItsWindowAndEnds)
{
    Running first(folder(), root.path());
    ASSERT_TRUE(first.held);
    ASSERT_TRUE(first.listener->isListening()) << first.listener->failure();

    for (int start = 1; start <= 2; ++start) {
        SingleInstance later(folder());
        EXPECT_EQ(claimMeanwhile(later), Outcome::handedOver);
        EXPECT_FALSE(later.holdsTheFolder());
        EXPECT_EQ(first.shown, start);
    }
    EXPECT_TRUE(first.instance.holdsTheFolder());
}

// Beside the user's files, which others may read, the socket is the user's alone.
TEST_F(SingleInstanceTest, InTheDataFolderTheSocketIsItsUsersAlone)
{
    Running first(folder());
    ASSERT_TRUE(first.listener->isListening()) << first.listener->failure();
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    const QString socket = folder() + "/.instance.socket";
    ASSERT_TRUE(QFileInfo::exists(socket));
    EXPECT_EQ(modeOf(socket) & 077, 0u);

    SingleInstance later(folder());
    EXPECT_EQ(claimMeanwhile(later), Outcome::handedOver);
    EXPECT_EQ(first.shown, 1);
}

TEST_F(SingleInstanceTest, ALaterStartWaitsForARunningOneThatDoesNotAnswerYet)
{
    SingleInstance first(folder());
    ASSERT_EQ(first.claim(0ms), Outcome::first);
    SingleInstance later(folder());
    std::future<Outcome> outcome = std::async(std::launch::async, [&] { return later.claim(test::eventDeadline); });

    // The running one is still starting: it answers from now on.
    int shown = 0;
    SingleInstanceListener listener(first, root.path(), [&] { ++shown; });
    ASSERT_TRUE(listener.isListening()) << listener.failure();
    test::waitFor([&] { return outcome.wait_for(0s) == std::future_status::ready; });
    EXPECT_EQ(outcome.get(), Outcome::handedOver);
    EXPECT_EQ(shown, 1);
}

TEST_F(SingleInstanceTest, ARunningOneThatNeverAnswersLetsALaterStartEndUnanswered)
{
    SingleInstance first(folder());
    ASSERT_EQ(first.claim(0ms), Outcome::first);
    // Nothing said yet where it answers, then a place where nobody listens.
    SingleInstance later(folder());
    EXPECT_EQ(later.claim(0ms), Outcome::unanswered);
    const QString dead = root.filePath("dead.socket");
    ASSERT_TRUE(leaveDeadSocket(dead));
    ASSERT_TRUE(first.announce(dead)) << first.failure();
    EXPECT_EQ(later.claim(50ms), Outcome::unanswered);
    EXPECT_FALSE(later.holdsTheFolder());
}

TEST_F(SingleInstanceTest, WhatAnEndedHolderLeftNeverStopsAStart)
{
    // As a holder killed while it listened leaves them: the lock let go by
    // the kernel, the place it announced, a socket nobody listens on.
    QString socket;
    {
        SingleInstance killed(folder());
        ASSERT_EQ(killed.claim(0ms), Outcome::first);
        socket = SingleInstanceListener::socketPathFor(folder(), root.path());
        ASSERT_TRUE(leaveDeadSocket(socket));
        ASSERT_TRUE(killed.announce(socket));
    }
    ASSERT_TRUE(QFileInfo::exists(socket));

    Running next(folder(), root.path());
    ASSERT_TRUE(next.held) << next.instance.failure();
    ASSERT_TRUE(next.listener->isListening()) << next.listener->failure();
    SingleInstance later(folder());
    EXPECT_EQ(claimMeanwhile(later), Outcome::handedOver);
    EXPECT_EQ(next.shown, 1);
}

TEST_F(SingleInstanceTest, AStartThatEndsLetsTheNextOneRun)
{
    auto first = std::make_unique<Running>(folder(), root.path());
    ASSERT_TRUE(first->held);
    // Quitting: it answers no more, and a later start waits until it has ended.
    first->listener->close();
    SingleInstance later(folder());
    std::future<Outcome> outcome = std::async(std::launch::async, [&] { return later.claim(test::eventDeadline); });
    first.reset();
    test::waitFor([&] { return outcome.wait_for(0s) == std::future_status::ready; });
    EXPECT_EQ(outcome.get(), Outcome::first);
    EXPECT_TRUE(later.holdsTheFolder());
}

TEST_F(SingleInstanceTest, TwoDataFoldersEachHaveTheirOwn)
{
    Running one(folder("one/Vantrel"), root.path());
    Running two(folder("two/Vantrel"), root.path());
    ASSERT_TRUE(one.held);
    ASSERT_TRUE(two.held);
    ASSERT_TRUE(one.listener->isListening()) << one.listener->failure();
    ASSERT_TRUE(two.listener->isListening()) << two.listener->failure();

    SingleInstance later(folder("two/Vantrel"));
    EXPECT_EQ(claimMeanwhile(later), Outcome::handedOver);
    EXPECT_EQ(one.shown, 0);
    EXPECT_EQ(two.shown, 1);
}

TEST_F(SingleInstanceTest, StartsAtTheSameMomentRunExactlyOne)
{
    constexpr int starts = 4;
    std::vector<std::unique_ptr<SingleInstance>> instances;
    for (int i = 0; i < starts; ++i) instances.push_back(std::make_unique<SingleInstance>(folder()));
    std::atomic<int> ready = 0;
    std::vector<std::future<Outcome>> outcomes;
    for (auto& instance : instances)
        outcomes.push_back(std::async(std::launch::async, [&ready, &instance] {
            ++ready;
            while (ready < starts) std::this_thread::yield();
            return instance->claim(test::eventDeadline);
        }));

    // The one that holds the folder answers the others once it is known.
    std::optional<SingleInstanceListener> listener;
    int shown = 0;
    std::vector<std::optional<Outcome>> ended(starts);
    test::waitFor([&] {
        for (int i = 0; i < starts; ++i) {
            if (ended[i] || outcomes[i].wait_for(0s) != std::future_status::ready) continue;
            ended[i] = outcomes[i].get();
            if (ended[i] == Outcome::first) listener.emplace(*instances[i], root.path(), [&] { ++shown; });
        }
        return std::all_of(ended.begin(), ended.end(), [](const auto& outcome) { return outcome.has_value(); });
    });
    int first = 0, handedOver = 0;
    for (const std::optional<Outcome>& outcome : ended) {
        first += outcome == Outcome::first;
        handedOver += outcome == Outcome::handedOver;
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(handedOver, starts - 1);
    EXPECT_EQ(shown, starts - 1);
}

TEST_F(SingleInstanceTest, TheSocketIsInTheSessionsRuntimeFolderWhenThatIsTheUsersAlone)
{
    const QString runtime = root.path();  // made by QTemporaryDir: this user's alone
    ASSERT_EQ(modeOf(runtime) & 077, 0u);
    ASSERT_TRUE(QDir().mkpath(folder("one")) && QDir().mkpath(folder("two")));
    ASSERT_TRUE(QFile::link(folder("one"), folder("link")));

    const QString one = SingleInstanceListener::socketPathFor(folder("one"), runtime);
    EXPECT_EQ(QFileInfo(one).absolutePath(), runtime);
    EXPECT_TRUE(QFileInfo(one).fileName().startsWith("vantrel-")) << one.toStdString();
    EXPECT_NE(SingleInstanceListener::socketPathFor(folder("two"), runtime), one);
    EXPECT_EQ(SingleInstanceListener::socketPathFor(folder("link"), runtime), one) << "the same folder by another path";

    // Elsewhere it stays in the data folder.
    const QString shared = folder("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    struct Case {
        const char* what;
        QString runtime;
    } const cases[] = {
        {"no runtime folder", QString()},
        {"a relative one", QStringLiteral("run/user")},
        {"one that does not exist", root.filePath("missing")},
        {"one that others may enter", shared},
        {"a file", folder("one") + "/.instance.lock"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SingleInstanceListener::socketPathFor(folder("one"), c.runtime), folder("one") + "/.instance.socket")
            << c.what;
}

TEST_F(SingleInstanceTest, APlaceTooLongForASocketIsSaidAndTheStartRunsWithoutAnswering)
{
    // A local socket's path has at most 107 bytes.
    const QString deep = folder(QString(60, 'd') + "/" + QString(60, 'e'));
    const QString runtime = root.filePath(QString(110, 'r'));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    EXPECT_EQ(SingleInstanceListener::socketPathFor(deep, runtime), QString());

    Running first(deep, runtime);
    ASSERT_TRUE(first.held);
    EXPECT_FALSE(first.listener->isListening());
    EXPECT_NE(first.listener->failure().find("too long"), std::string::npos) << first.listener->failure();
}

TEST_F(SingleInstanceTest, AFolderThatCannotBeLockedIsSaidAndTheStartRuns)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(QDir().mkpath(folder() + "/.instance.lock"));  // a folder where the lock file goes
    SingleInstance start(folder());
    EXPECT_EQ(start.claim(0ms), Outcome::unguarded);
    EXPECT_NE(start.failure().find(".instance.lock"), std::string::npos) << start.failure();
    EXPECT_FALSE(start.holdsTheFolder());

    SingleInstance nowhere{QString()};
    EXPECT_EQ(nowhere.claim(0ms), Outcome::unguarded);
    EXPECT_FALSE(nowhere.failure().empty());
}

// Another user: only root can be one in a test, by a child process that
// changes its user.
class SingleInstanceOtherUserTest : public SingleInstanceTest {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
        SingleInstanceTest::SetUp();
    }
    static constexpr uid_t nobody = 65534;

    // Runs `child` as another user in a process of its own; its exit status.
    template <class Child>
    static int asAnotherUser(Child child)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(100);
            ::_exit(child());
        }
        int status = -1;
        test::waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(SingleInstanceOtherUserTest, TheRunningOneRefusesAnotherUsersRequest)
{
    Running first(folder("home/Vantrel"));
    ASSERT_TRUE(first.listener->isListening()) << first.listener->failure();
    const QByteArray path = QFile::encodeName(SingleInstanceListener::socketPathFor(folder("home/Vantrel"), {}));
    // Even where the other user could reach the socket.
    for (const QString& open : {root.path(), folder("home"), folder("home/Vantrel"), QFile::decodeName(path)})
        ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);

    // 0: refused (no answer); 1: answered; 2: could not connect.
    const sockaddr_un address = localAddress(path);
    const int outcome = asAnotherUser([&] {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(socket, asSocketAddress(address), sizeof address) != 0) return 2;
        char reply[16];
        return ::read(socket, reply, sizeof reply) > 0 ? 1 : 0;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(first.shown, 0);
    EXPECT_TRUE(std::find(said.begin(), said.end(), "❌ Refused a request of another user to show the window")
                != said.end());
}

TEST_F(SingleInstanceOtherUserTest, ALaterStartNeverHandsOverToAnotherUsersSocket)
{
    SingleInstance first(folder());
    ASSERT_EQ(first.claim(0ms), Outcome::first);
    // Another user's program answers where the lock file says.
    const QString shared = root.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const QByteArray path = QFile::encodeName(shared + "/impostor.socket");
    const sockaddr_un address = localAddress(path);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t impostor = ::fork();
    if (impostor == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(100);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(socket, asSocketAddress(address), sizeof address) != 0 || ::listen(socket, 4) != 0) ::_exit(101);
        ::chmod(path.constData(), 0777);
        (void)::write(ready[1], "r", 1);
        for (;;) {
            const int client = ::accept(socket, nullptr, nullptr);
            (void)::write(client, SingleInstance::shownReply.data(), SingleInstance::shownReply.size());
            ::close(client);
        }
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_TRUE(first.announce(QFile::decodeName(path)));

    SingleInstance later(folder());
    EXPECT_EQ(later.claim(50ms), Outcome::unanswered);
    ::kill(impostor, SIGKILL);
    ::waitpid(impostor, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}
