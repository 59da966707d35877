#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/Inspector/ModifierFlagsToggles.h"

#include "Core/ModifierFlags.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace ModifierFlags;

TEST(ModifierFlagsToggles, AClickFlipsOneFlagAndPassesEveryOtherBitThrough)
{
    struct Case {
        std::uint64_t flags;
        std::uint64_t flag;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {command | shift, shift, command},
        {0, option, option},
        {command, command, 0},
        {capsLock | command, command, capsLock},
        {capsLock, control, capsLock | control},
        {function | 0x0102, shift, function | 0x0102 | shift},
        {command | shift | option | control, control, command | shift | option},
        {0xFFFFFFFF, option, 0xFFFFFFFF & ~option},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(ModifierFlagsToggles::flipped(c.flags, c.flag), c.expected);
    }
    // A flag of several bits counts as set only with all of them.
    EXPECT_FALSE(ModifierFlagsToggles::isSet(0x1, 0x3));
    EXPECT_EQ(ModifierFlagsToggles::flipped(0x1, 0x3), 0x3u);
    EXPECT_EQ(ModifierFlagsToggles::flipped(0x7, 0x3), 0x4u);
}

TEST(ModifierFlagsToggles, ShowsTheFlagsItIsGivenAndReportsClicksWithoutChangingThem)
{
    ModifierFlagsToggles row(command | shift | capsLock);
    row.show();
    EXPECT_TRUE(row.button(command)->isSet());
    EXPECT_TRUE(row.button(shift)->isSet());
    EXPECT_FALSE(row.button(option)->isSet());
    EXPECT_FALSE(row.button(control)->isSet());

    std::vector<std::uint64_t> edited;
    QObject::connect(&row, &ModifierFlagsToggles::modifiersEdited, [&edited](std::uint64_t f) { edited.push_back(f); });
    QTest::mouseClick(row.button(shift), Qt::LeftButton);
    QTest::mouseClick(row.button(option), Qt::LeftButton);
    EXPECT_EQ(edited, (std::vector<std::uint64_t>{command | capsLock, command | shift | option | capsLock}));
    // The embedding view did not pass the new flags back: nothing changed.
    EXPECT_TRUE(row.button(shift)->isSet());
    EXPECT_FALSE(row.button(option)->isSet());
    EXPECT_EQ(row.modifiers(), command | shift | capsLock);

    row.setModifiers(option);
    EXPECT_FALSE(row.button(command)->isSet());
    EXPECT_TRUE(row.button(option)->isSet());
}

TEST(ModifierFlagsToggles, FourTogglesInTheirOrderWithTheLinuxKeyNames)
{
    ModifierFlagsToggles row;
    const std::pair<std::uint64_t, QString> expected[] = {
        {command, QStringLiteral("Ctrl")},
        {shift, QStringLiteral("Shift")},
        {option, QStringLiteral("Alt")},
        {control, QStringLiteral("Super")},
    };
    row.show();
    int right = -1;
    for (const auto& [flag, name] : expected) {
        const ModifierFlagButton* button = row.button(flag);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), name);
        EXPECT_EQ(button->toolTip(), name);
        // 28 high, wide enough for the whole name, 8 apart.
        EXPECT_EQ(button->height(), 28);
        EXPECT_GE(button->width(), 28);
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(name) + 8);
        if (right >= 0) {
            EXPECT_EQ(button->x() - right, 8);
        }
        right = button->x() + button->width();
    }
    EXPECT_EQ(row.button(function), nullptr);
}

}  // namespace
}  // namespace vantrel
