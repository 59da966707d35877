#include "UI/Inspector/LearnMouseMoveButton.h"
#include "UI/Inspector/LearnMousePositionButton.h"
#include "UI/Inspector/LearnedInput.h"

#include "Core/ModifierFlags.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Platform.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>


namespace vantrel {
namespace {

using MouseButton = OutputType::MouseButton;
using Click = test::LearnedInput::Click;
using Press = GlobalInputSource::ButtonPress;

// The in-memory pointer and screen, and both buttons in a window of ours.
class LearnMouseButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<MemoryInputPoster>();
        poster = owned.get();
        Platform::setInputPoster(std::move(owned));
        auto* layout = new QVBoxLayout(&window);
        position = new LearnMousePositionButton(source, &window);
        move = new LearnMouseMoveButton(source, &window);
        layout->addWidget(position);
        layout->addWidget(move);
        learned.watch(position);
        learned.watch(move);
        window.show();
    }
    void TearDown() override { Platform::setInputPoster(nullptr); }

    static void settle() { QCoreApplication::processEvents(); }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    bool buttonsWanted() const { return (source.wantedInterests() & GlobalInputSource::buttons) != 0; }

    MemoryGlobalInputSource source;
    MemoryInputPoster* poster = nullptr;
    QWidget window;
    LearnMousePositionButton* position = nullptr;
    LearnMouseMoveButton* move = nullptr;
    test::LearnedInput learned;
    std::vector<Click>& clicks = learned.clicks;
    std::vector<Point>& moves = learned.moves;
};

TEST_F(LearnMouseButtonsTest, PositionsAreFlippedAgainstThePrimaryScreen)
{
    struct Case {
        Point pointer;  // as the desktop reports it, y up
        std::optional<double> screenHeight;
        Point expected;  // as clicks are posted, y down
    };
    const Case cases[] = {
        {{100, 1000}, 1080, {100, 80}},
        {{100, 1000}, std::nullopt, {100, 80}},  // no screen: 1080
        {{2500, 1440}, 1440, {2500, 0}},          // a second screen right of the primary
        {{-300, 200}, 900, {-300, 700}},          // and one left of it
        {{12.5, 0.25}, 1080, {12.5, 1079.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.y);
        poster->pointer = c.pointer;
        poster->screenHeight = c.screenHeight;
        clicks.clear();
        moves.clear();
        click(position);
        click(move);
        source.injectButton({0, 0, false});
        settle();
        EXPECT_EQ(clicks, (std::vector<Click>{{c.expected.x, c.expected.y, MouseButton::left, 0}}));
        EXPECT_EQ(moves, std::vector<Point>{c.expected});
    }
}

TEST_F(LearnMouseButtonsTest, ButtonsPastTheRightOneAreTheMiddleAndModifiersAreKeptWhole)
{
    poster->pointer = {10, 1070};
    const std::pair<int, MouseButton> cases[] = {
        {0, MouseButton::left}, {1, MouseButton::right}, {2, MouseButton::middle},
        {3, MouseButton::middle}, {4, MouseButton::middle},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        clicks.clear();
        click(position);
        const std::uint64_t modifiers = ModifierFlags::command | ModifierFlags::capsLock | 0x0102;
        source.injectButton({number, modifiers, false});
        settle();
        EXPECT_EQ(clicks, (std::vector<Click>{{10, 10, expected, modifiers}}));
    }
}

TEST_F(LearnMouseButtonsTest, OnlyTheFirstPressOutsideOurWindowsIsLearned)
{
    click(position);
    EXPECT_EQ(position->text(), QStringLiteral("Listening\u2026"));
    source.pointerOverOwn = true;  // in our window (this button's second click among them)
    source.injectButton({0, 0, false});
    source.pointerOverOwn = false;
    source.injectButton({2, 0, true});  // the press fell on our window as it arrived
    settle();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(position->isListening());

    poster->pointer = {5, 1075};
    source.injectButton({1, 0, false});
    poster->pointer = {50, 50};
    source.injectButton({0, 0, false});
    settle();
    EXPECT_EQ(clicks, (std::vector<Click>{{5, 5, MouseButton::right, 0}}));
    EXPECT_FALSE(position->isListening());
    EXPECT_EQ(position->text(), QStringLiteral("Listen"));
    EXPECT_FALSE(buttonsWanted());
}

TEST_F(LearnMouseButtonsTest, ASecondClickHidingDisablingOrDestroyingEndsListeningWithNothingLearned)
{
    click(move);
    click(move);
    EXPECT_FALSE(move->isListening());
    EXPECT_FALSE(buttonsWanted());

    click(position);
    click(move);
    window.hide();
    EXPECT_FALSE(position->isListening());
    EXPECT_FALSE(move->isListening());
    EXPECT_FALSE(buttonsWanted());
    source.injectButton({0, 0, false});
    settle();
    window.show();
    EXPECT_EQ(position->text(), QStringLiteral("Listen"));  // shown again, idle

    click(position);
    position->setEnabled(false);  // the embedding editor locked it
    EXPECT_FALSE(position->isListening());
    position->setEnabled(true);

    click(position);
    click(move);
    source.injectButton({0, 0, false});
    delete position;  // before the click is handed over
    delete move;
    settle();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(source.wantedInterests(), 0u);
}

TEST_F(LearnMouseButtonsTest, WithoutGlobalInputTheButtonsComeBackToIdle)
{
    source.monitoring = false;
    click(position);
    click(move);
    EXPECT_FALSE(position->isListening());
    EXPECT_FALSE(move->isListening());
    EXPECT_FALSE(buttonsWanted());
}

TEST_F(LearnMouseButtonsTest, HelpTexts)
{
    EXPECT_EQ(position->toolTip(),
              QStringLiteral("Click Listen, then click the target to capture position (with modifiers if needed)"));
    EXPECT_EQ(move->toolTip(), QStringLiteral("Click Listen, then click anywhere to capture the target position"));
}

}  // namespace
}  // namespace vantrel
