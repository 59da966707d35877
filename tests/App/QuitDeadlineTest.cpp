// What is left of ending once the work is saved: a teardown that waits for
// a server that no longer answers is cut short. Each case ends a child
// process of its own.
#include "App/QuitDeadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace vantrel;

namespace {

// A close that waits for a server that never answers.
[[noreturn]] void waitForever()
{
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

TEST(QuitDeadlineDeathTest, ATeardownThatHangsEndsWithTheStatusOfTheFirstStart)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            QuitDeadline::start(3, std::chrono::milliseconds(50));
            QuitDeadline::start(4, std::chrono::milliseconds(10));
            waitForever();
        },
        ::testing::ExitedWithCode(3), "");
}
