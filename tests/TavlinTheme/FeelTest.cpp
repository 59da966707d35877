#include "ColorNotation.h"

#include "TavlinTheme/Feels/MinimalFeel.h"
#include "TavlinTheme/Feels/NeumorphicFeel.h"
#include "TavlinTheme/Looks/LookCatalogue.h"
#include "TavlinTheme/Theme/Theme.h"
#include "TavlinTheme/Utilities/ColorHex.h"

#include <gtest/gtest.h>

using namespace tavlin;
using test::sameColor;

namespace {

// A feel that supplies none of the styling operations.
class BareFeel final : public Feel {
public:
    double cornerRadius() const override { return 3; }
    double borderWidth() const override { return 0; }
    double shadowRadius() const override { return 0; }
    double shadowOpacity() const override { return 0; }
    double glowIntensity() const override { return 0; }
    double blurRadius() const override { return 0; }
    double animationDuration() const override { return 0; }
    AnimationCurve animationCurve() const override { return {}; }
};

}  // namespace

TEST(Feel, MinimalContainerIsAFlatOutlinedCard)
{
    const TavlinLook look;
    const ContainerDecoration container = MinimalFeel().applyToContainer(look);
    EXPECT_EQ(container.cornerRadius, 8);
    ASSERT_EQ(container.background.colors.size(), 1);
    EXPECT_TRUE(sameColor(container.background.colors[0], "4E6578 at 0.8"));
    EXPECT_TRUE(container.backgroundShadows.isEmpty());
    ASSERT_EQ(container.outline.colors.size(), 1);
    EXPECT_TRUE(sameColor(container.outline.colors[0], "white at 0.2"));
    EXPECT_EQ(container.outlineWidth, 1);
}

TEST(Feel, NeumorphicContainerCastsTwoShadowsAndAHairlineOutline)
{
    const TavlinLook look;
    const NeumorphicFeel feel;
    const ContainerDecoration container = feel.applyToContainer(look);
    EXPECT_EQ(container.cornerRadius, 16);
    ASSERT_EQ(container.background.colors.size(), 2);
    EXPECT_TRUE(sameColor(container.background.colors[0], "3A4A5C at 0.9"));
    EXPECT_TRUE(sameColor(container.background.colors[1], "4E6578 at 0.7"));
    ASSERT_EQ(container.backgroundShadows.size(), 2);
    EXPECT_TRUE(sameColor(container.backgroundShadows[0].color, "4E6578 at 0.3"));
    EXPECT_EQ(container.backgroundShadows[0].radius, 15);
    EXPECT_EQ(container.backgroundShadows[0].offset, QPointF(-5, -5));
    EXPECT_TRUE(sameColor(container.backgroundShadows[1].color, "6B8AA3 at 0.3"));
    EXPECT_EQ(container.backgroundShadows[1].offset, QPointF(5, 5));
    ASSERT_EQ(container.outline.colors.size(), 2);
    EXPECT_TRUE(sameColor(container.outline.colors[0], "white at 0.12"));
    EXPECT_TRUE(sameColor(container.outline.colors[1], "white at 0.04"));
    // Drawn at width 1 although the feel's border width is 0.
    EXPECT_EQ(feel.borderWidth(), 0);
    EXPECT_EQ(container.outlineWidth, 1);
}

TEST(Feel, ButtonsAndInteractiveElementsFollowTheirState)
{
    const TavlinLook look;
    struct Case {
        std::shared_ptr<const Feel> feel;
        bool on;
        double scale, opacity, brightness;
        std::optional<const char*> wash;
        const char* foreground;
        std::optional<FeelShadow> shadow;
    };
    const QColor glow = look.glowPrimary();
    const Case cases[] = {
        {std::make_shared<MinimalFeel>(), true, 0.98, 0.9, 0, std::nullopt, "AFCBEB", std::nullopt},
        {std::make_shared<MinimalFeel>(), false, 1, 1, 0, std::nullopt, "AFCBEB at 0.8", std::nullopt},
        {std::make_shared<NeumorphicFeel>(), true, 0.95, 1, -0.05, "AFCBEB at 0.108", "AFCBEB",
         FeelShadow{glow, 8, QPointF(0, 0)}},
        {std::make_shared<NeumorphicFeel>(), false, 1, 1, 0, "black at 0", "AFCBEB at 0.8",
         FeelShadow{QColor(Qt::transparent), 0, QPointF(0, 0)}},
    };
    for (const auto& c : cases) {
        const ButtonDecoration button = c.feel->applyToButton(look, c.on);
        EXPECT_EQ(button.scale, c.scale);
        EXPECT_EQ(button.opacity, c.opacity);
        EXPECT_EQ(button.brightness, c.brightness);
        EXPECT_EQ(button.animation, c.feel->animationCurve());
        ASSERT_EQ(button.wash.has_value(), c.wash.has_value());
        if (c.wash) {
            EXPECT_EQ(button.wash->cornerRadius, 8);
            EXPECT_EQ(button.wash->blurRadius, 10);
            EXPECT_NEAR(button.wash->fill.alphaF(), test::expectedColor(*c.wash).opacity, 1e-4);
        }
        const InteractiveDecoration interactive = c.feel->applyToInteractive(look, c.on);
        ASSERT_TRUE(interactive.foreground);
        EXPECT_TRUE(sameColor(*interactive.foreground, c.foreground));
        EXPECT_EQ(interactive.shadow, c.shadow);
        EXPECT_EQ(interactive.animation, c.feel->animationCurve());
    }
}

TEST(Feel, AFeelWithoutStylingLeavesContentUnchanged)
{
    const BareFeel feel;
    const TavlinLook look;
    EXPECT_EQ(feel.applyToContainer(look), ContainerDecoration{});
    EXPECT_EQ(feel.applyToButton(look, true), ButtonDecoration{});
    EXPECT_EQ(feel.applyToInteractive(look, true), InteractiveDecoration{});
}

TEST(Feel, ThemesStyleWithTheFeelTheyHold)
{
    const Look look = Theme::tavlin().look();
    EXPECT_EQ(Theme::tavlin().feel().applyToContainer(look), MinimalFeel().applyToContainer(look));
    EXPECT_EQ(Theme::tavlinNeumorphic().feel().applyToContainer(look), NeumorphicFeel().applyToContainer(look));
    const Theme bare(look, std::make_shared<BareFeel>());
    EXPECT_EQ(bare.feel().applyToContainer(look), ContainerDecoration{});
}
