#include "Actions/MouseSender.h"

#include "Actions/KeySender.h"
#include "ActionTestSupport.h"
#include "Core/ModifierFlags.h"

#include <gmock/gmock.h>

using namespace vantrel;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using MouseSenderTest = test::ActionTest;
using Event = MemoryInputPoster::Event;

TEST_F(MouseSenderTest, ClickAtPositionHoldsTheButtonWithItsFlags)
{
    ASSERT_EQ(MouseSender::click(1, Point{10, 20}, ModifierFlags::command), std::nullopt);
    EXPECT_THAT(input->events(), ElementsAre(Event{MouseButtonEvent{1, true, {10, 20}, ModifierFlags::command}},
                                             Event{MouseButtonEvent{1, false, {10, 20}, ModifierFlags::command}}));
    EXPECT_THAT(clock().sleeps, ElementsAre(80ms, 20ms));
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(MouseSenderTest, ButtonNumbersOtherThanRightAndCentreClickLeft)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {17, 0}};
    for (const auto& [given, posted] : cases) {
        input->posted.clear();
        ASSERT_EQ(MouseSender::click(given, Point{1, 1}, 0), std::nullopt);
        EXPECT_EQ(std::get<MouseButtonEvent>(input->events().front()).button, posted) << given;
    }
}

TEST_F(MouseSenderTest, PointerPositionIsTurnedToTopLeftOrigin)
{
    input->pointer = {100, 200};
    input->screenHeight = 900;
    ASSERT_EQ(MouseSender::click(0, std::nullopt, 0), std::nullopt);
    EXPECT_EQ(std::get<MouseButtonEvent>(input->events().front()).position, (Point{100, 700}));

    input->posted.clear();
    input->screenHeight = std::nullopt;
    ASSERT_EQ(MouseSender::click(0, std::nullopt, 0), std::nullopt);
    EXPECT_EQ(std::get<MouseButtonEvent>(input->events().front()).position, (Point{100, 880}));
}

TEST_F(MouseSenderTest, ClickRightAfterAKeyComboIsNotSpacedAgainstIt)
{
    ASSERT_EQ(KeySender::fire({0, 0}), std::nullopt);  // 48 ms: a shared spacing would wait 2 ms more
    clock().sleeps.clear();
    ASSERT_EQ(MouseSender::click(0, Point{}, 0), std::nullopt);
    EXPECT_THAT(clock().sleeps, ElementsAre(80ms, 20ms));
}

TEST_F(MouseSenderTest, FailuresReturnTheirTags)
{
    input->trusted = false;
    EXPECT_EQ(MouseSender::click(0, Point{}, 0), ActionExecutionError::accessibilityPermissionDenied());
    EXPECT_TRUE(input->posted.empty());
    EXPECT_TRUE(console.lines.empty());

    input->trusted = true;
    input->refuse = [](const Event& event) { return std::get_if<MouseButtonEvent>(&event) != nullptr; };
    EXPECT_EQ(MouseSender::click(0, Point{}, 0), ActionExecutionError::eventCreationFailed("mouseDown"));
}

}  // namespace
