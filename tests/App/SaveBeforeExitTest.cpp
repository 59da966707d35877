// The save that runs when something ends the process with exit() before
// quitting saved: each case ends a child process of its own.
#include "App/SaveBeforeExit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <thread>

using namespace vantrel;

namespace {

class SaveBeforeExitDeathTest : public ::testing::Test {
protected:
    // The child appends a line for each save; the parent counts them. The
    // child is a fork, so it writes where the parent reads.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
    std::function<void()> save()
    {
        return [path = folder.filePath("saves")] {
            QFile saves(path);
            if (saves.open(QIODevice::Append)) saves.write("saved\n");
        };
    }
    int saves() const
    {
        QFile saves(folder.filePath("saves"));
        return saves.open(QIODevice::ReadOnly) ? static_cast<int>(saves.readAll().count('\n')) : 0;
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(SaveBeforeExitDeathTest, OnlyAnExitBeforeQuittingOnTheThreadThatArmedItSaves)
{
    using EndProcess = void (*)(std::function<void()> save);
    const struct {
        const char* what;
        EndProcess end;
        int saves;
    } cases[] = {
        {"exit() before quitting",
         [](std::function<void()> save) {
             SaveBeforeExit armed(std::move(save));
             std::exit(1);
         },
         1},
        {"exit() once quitting has saved",
         [](std::function<void()> save) {
             SaveBeforeExit armed(std::move(save));
             armed.disarm();
             std::exit(1);
         },
         0},
        {"exit() after leaving main",
         [](std::function<void()> save) {
             { SaveBeforeExit armed(std::move(save)); }
             std::exit(1);
         },
         0},
        // That thread cannot safely touch the main thread's windows and documents.
        {"exit() on another thread",
         [](std::function<void()> save) {
             SaveBeforeExit armed(std::move(save));
             std::thread([] { std::exit(1); }).join();
         },
         0},
    };
    int saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(c.end(save()), ::testing::ExitedWithCode(1), "");
        saved += c.saves;
        EXPECT_EQ(saves(), saved);
    }
}
