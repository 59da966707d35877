#include "Actions/TextSender.h"

#include "ActionTestSupport.h"

#include <gmock/gmock.h>

using namespace vantrel;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class TextSenderTest : public test::ActionTest {
protected:
    QStringList characters() const
    {
        QStringList out;
        for (const auto& event : input->events())
            if (const auto* c = std::get_if<MemoryInputPoster::CharacterEvent>(&event)) out << c->character;
        return out;
    }
};

TEST_F(TextSenderTest, TypesOneEventPerUserPerceivedCharacter)
{
    // e + combining acute, a skin-toned thumbs-up, and a family joined by ZWJ.
    const std::string text = "he\u0301llo\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467";
    ASSERT_EQ(TextSender::fire(text, 0), std::nullopt);
    EXPECT_EQ(characters(), (QStringList{"h", QString::fromUtf8("e\u0301"), "l", "l", "o",
                                         QString::fromUtf8("\U0001F44D\U0001F3FD"),
                                         QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467")}));
    EXPECT_THAT(console.lines, ElementsAre("⌨️ TextSender: Typed 7 characters"));
}

TEST_F(TextSenderTest, IntervalIsLimitedAndFollowsEveryCharacter)
{
    struct Case {
        std::int64_t interval;
        std::vector<std::chrono::microseconds> sleeps;
    };
    const Case cases[] = {
        {250, {100ms, 100ms, 100ms, 100ms, 100ms}},
        {20, {20ms, 20ms, 20ms, 20ms, 20ms}},
        {0, {}},
        {-5, {}},
    };
    for (const Case& c : cases) {
        clock().sleeps.clear();
        ASSERT_EQ(TextSender::fire("caf\u00e9!", c.interval), std::nullopt);
        EXPECT_EQ(clock().sleeps, c.sleeps) << c.interval;
    }
}

TEST_F(TextSenderTest, EmptyTextPostsNothingAndCountsZero)
{
    ASSERT_EQ(TextSender::fire("", 10), std::nullopt);
    EXPECT_TRUE(input->posted.empty());
    EXPECT_THAT(console.lines, ElementsAre("⌨️ TextSender: Typed 0 characters"));
}

TEST_F(TextSenderTest, NeverLogsTheTextItself)
{
    ASSERT_EQ(TextSender::fire("hunter2", 0), std::nullopt);
    for (const std::string& line : console.lines) EXPECT_EQ(line.find("hunter2"), std::string::npos);
}

TEST_F(TextSenderTest, FailuresStopWithTheirTags)
{
    input->trusted = false;
    EXPECT_EQ(TextSender::fire("abc", 0), ActionExecutionError::accessibilityPermissionDenied());
    EXPECT_THAT(console.lines, ElementsAre("❌ TextSender: Input cannot be sent: XTEST is not available"));

    input->trusted = true;
    input->sourceAvailable = false;
    EXPECT_EQ(TextSender::fire("abc", 0), ActionExecutionError::eventCreationFailed("eventSource"));

    input->sourceAvailable = true;
    input->refuse = [](const MemoryInputPoster::Event& event) {
        const auto* c = std::get_if<MemoryInputPoster::CharacterEvent>(&event);
        return c && c->character == "c";
    };
    EXPECT_EQ(TextSender::fire("abcd", 0), ActionExecutionError::eventCreationFailed("unicodeKeyEvent"));
    EXPECT_EQ(characters(), (QStringList{"a", "b"}));
    EXPECT_EQ(console.lines.size(), 1u);
}

}  // namespace
