#include "ColorNotation.h"

#include "TavlinTheme/ComponentLocalThemePolicy.h"
#include "TavlinTheme/Feels/MinimalFeel.h"
#include "TavlinTheme/Feels/NeumorphicFeel.h"
#include "TavlinTheme/Looks/LookCatalogue.h"
#include "TavlinTheme/TavlinTheme.h"
#include "TavlinTheme/Theme/TavlinRenderActivity.h"
#include "TavlinTheme/Theme/TavlinVariant.h"
#include "TavlinTheme/Theme/Theme.h"
#include "TavlinTheme/Theme/ThemeApplicator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tavlin;

namespace {

// Two looks are the same when every colour and the canvas agree.
bool sameLook(const Look& a, const Look& b)
{
    for (std::size_t i = 0; i < lookColorCount; ++i)
        if (a.color(static_cast<LookColor>(i)) != b.color(static_cast<LookColor>(i))) return false;
    return CanvasBackdropOverlay::from(a) == CanvasBackdropOverlay::from(b);
}

bool isNeumorphic(const Feel& feel) { return dynamic_cast<const NeumorphicFeel*>(&feel) != nullptr; }
bool isMinimal(const Feel& feel) { return dynamic_cast<const MinimalFeel*>(&feel) != nullptr; }

struct ThemeRow {
    const char* identifier;
    LookId look;
    bool neumorphic;
};
// The named themes in declaration order.
const ThemeRow namedThemes[] = {
    {"tavlin", LookId::tavlin, false},
    {"userCustom", LookId::userCustom, false},
    {"darkPro", LookId::darkPro, true},
    {"ocean", LookId::ocean, true},
    {"sunset", LookId::sunset, true},
    {"forest", LookId::forest, false},
    {"neon", LookId::neon, true},
    {"retro", LookId::retro, false},
    {"monochrome", LookId::monochrome, true},
    {"cosmic", LookId::cosmic, true},
    {"duneDesert", LookId::duneDesert, true},
    {"arcticIce", LookId::arcticIce, false},
    {"magmaFire", LookId::magmaFire, true},
    {"softPink", LookId::softPink, false},
    {"sageGreen", LookId::sageGreen, false},
    {"midnightBlue", LookId::midnightBlue, true},
    {"goldenHour", LookId::goldenHour, false},
    {"royalPurple", LookId::royalPurple, true},
    {"aurora", LookId::aurora, true},
    {"cherryBlossom", LookId::cherryBlossom, false},
    {"cloudDream", LookId::cloudDream, false},
    {"deepOcean", LookId::deepOcean, true},
    {"neonCyberpunk", LookId::neonCyberpunk, true},
    {"peachyCream", LookId::peachyCream, false},
    {"simpleMono", LookId::simpleMono, false},
    {"simpleBlueOrange", LookId::simpleBlueOrange, false},
    {"simpleGreenPurple", LookId::simpleGreenPurple, false},
    {"liquidGold", LookId::liquidGold, true},
    {"stormSurge", LookId::stormSurge, false},
    {"sunriseBurst", LookId::sunriseBurst, false},
    {"quasar", LookId::quasar, false},
    {"mapleFire", LookId::mapleFire, false},
    {"tavlinNeumorphic", LookId::tavlin, true},
};

}  // namespace

TEST(Theme, NamedThemesPairTheirLookWithTheirFeel)
{
    ASSERT_EQ(std::size(namedThemes), namedThemeCount);
    for (std::size_t i = 0; i < namedThemeCount; ++i) {
        const ThemeRow& row = namedThemes[i];
        const auto id = Theme::idNamed(row.identifier);
        ASSERT_TRUE(id) << row.identifier;
        EXPECT_EQ(static_cast<std::size_t>(*id), i) << row.identifier;
        EXPECT_EQ(Theme::identifier(*id), row.identifier);
        const Theme& theme = Theme::named(*id);
        EXPECT_TRUE(sameLook(theme.look(), catalogueLook(row.look))) << row.identifier;
        EXPECT_EQ(isNeumorphic(theme.feel()), row.neumorphic) << row.identifier;
        EXPECT_EQ(isMinimal(theme.feel()), !row.neumorphic) << row.identifier;
        EXPECT_EQ(&Theme::named(*id), &theme) << "made once";
    }
    EXPECT_FALSE(Theme::idNamed("DarkPro"));
    EXPECT_FALSE(Theme::idNamed(""));
    EXPECT_EQ(&Theme::darkPro(), &Theme::named(ThemeId::darkPro));
    EXPECT_TRUE(sameLook(Theme::mapleFire().look(), MapleFireLook()));
}

TEST(Theme, AllThemesListsThirtyTwoWithoutTheNeumorphicDefault)
{
    const auto& all = Theme::allThemes();
    ASSERT_EQ(all.size(), 32u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(sameLook(all[i].look(), catalogueLook(namedThemes[i].look))) << namedThemes[i].identifier;
        EXPECT_EQ(isNeumorphic(all[i].feel()), namedThemes[i].neumorphic) << namedThemes[i].identifier;
    }
    EXPECT_TRUE(sameLook(all.front().look(), TavlinLook()));
    EXPECT_TRUE(isMinimal(all.front().feel()));
    EXPECT_TRUE(sameLook(all.back().look(), MapleFireLook()));
    // The only theme left out shares the default look and differs in feel.
    EXPECT_TRUE(sameLook(Theme::tavlinNeumorphic().look(), Theme::tavlin().look()));
    EXPECT_TRUE(isNeumorphic(Theme::tavlinNeumorphic().feel()));
}

TEST(Theme, ForwardsItsLooksColours)
{
    const Theme& theme = Theme::sunset();
    EXPECT_EQ(theme.brandPrimary(), theme.look().brandPrimary());
    EXPECT_EQ(theme.controlBackground(), theme.look().controlBackground());
    EXPECT_EQ(theme.glowPrimary(), theme.look().glowPrimary());
    // A copy keeps look and feel.
    const Theme copy = theme;
    EXPECT_TRUE(sameLook(copy.look(), theme.look()));
    EXPECT_EQ(&copy.feel(), &theme.feel());
    EXPECT_THROW(Theme(TavlinLook(), nullptr), std::invalid_argument);
}

TEST(Theme, VariantsPickTheirTheme)
{
    EXPECT_EQ(&themeForVariant(TavlinVariant::minimal), &Theme::tavlin());
    EXPECT_EQ(&themeForVariant(TavlinVariant::enhanced), &Theme::darkPro());
    EXPECT_EQ(&themeForVariant(TavlinVariant::neumorphic), &Theme::tavlinNeumorphic());
    struct Case {
        const char* text;
        std::optional<TavlinVariant> variant;
    };
    const Case cases[] = {{"minimal", TavlinVariant::minimal},
                          {"enhanced", TavlinVariant::enhanced},
                          {"neumorphic", TavlinVariant::neumorphic},
                          {"Minimal", std::nullopt},
                          {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(tavlinVariantFromRawValue(c.text), c.variant) << c.text;
    for (const TavlinVariant variant : allTavlinVariants) EXPECT_EQ(tavlinVariantFromRawValue(rawValue(variant)), variant);
}

TEST(Theme, EffectiveThemeIdPrefersAKnownLocalTheme)
{
    using ComponentLocalThemePolicy::effectiveThemeId;
    const std::set<std::string> known{"ocean", "forest"};
    struct Case {
        std::optional<std::string> local;
        std::string global;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, "forest", "forest"},
        {"ocean", "forest", "ocean"},
        {"sunset", "forest", "forest"},         // local not known
        {"Ocean", "forest", "forest"},          // exact text only
        {std::nullopt, "unknown", "unknown"},   // the global id need not be known
        {"sunset", "unknown", "unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(effectiveThemeId(c.local, c.global, known), c.expected);
    EXPECT_EQ(effectiveThemeId("ocean", "forest", {}), "forest");
    for (const bool locked : {false, true}) {
        EXPECT_FALSE(ComponentLocalThemePolicy::clearsLocalThemeOnGlobalChange("ocean", locked));
        EXPECT_FALSE(ComponentLocalThemePolicy::clearsLocalThemeOnGlobalChange(std::nullopt, locked));
    }
}

TEST(Theme, FeelConstants)
{
    struct Case {
        std::shared_ptr<const Feel> feel;
        double cornerRadius, borderWidth, shadowRadius, shadowOpacity, glowIntensity, blurRadius, animationDuration;
        AnimationCurve curve;
    };
    const Case cases[] = {
        {std::make_shared<MinimalFeel>(), 8, 1, 0, 0, 0, 0, 0.2, AnimationCurve::easeInOut(0.2)},
        {std::make_shared<NeumorphicFeel>(), 16, 0, 15, 0.3, 0.6, 10, 0.35, AnimationCurve::spring(0.4, 0.7, 0)},
    };
    for (const auto& c : cases) {
        const Feel& feel = *c.feel;
        EXPECT_EQ(feel.cornerRadius(), c.cornerRadius);
        EXPECT_EQ(feel.borderWidth(), c.borderWidth);
        EXPECT_EQ(feel.shadowRadius(), c.shadowRadius);
        EXPECT_EQ(feel.shadowOpacity(), c.shadowOpacity);
        EXPECT_EQ(feel.glowIntensity(), c.glowIntensity);
        EXPECT_EQ(feel.blurRadius(), c.blurRadius);
        EXPECT_EQ(feel.animationDuration(), c.animationDuration);
        EXPECT_EQ(feel.animationCurve(), c.curve);
    }
}

TEST(Theme, ApplicatorHandsOnTheThemesColoursUnchanged)
{
    const ThemeApplicator applicator(Theme::ocean());
    const Look& look = Theme::ocean().look();
    EXPECT_TRUE(sameLook(applicator.dynamicColors(), look));
    EXPECT_EQ(&applicator.dynamicFeel(), &Theme::ocean().feel());
    EXPECT_EQ(applicator.textSecondaryWithOpacity(), look.textSecondary());
    EXPECT_EQ(applicator.textTertiaryWithOpacity(), look.textTertiary());
    EXPECT_EQ(applicator.textDisabledWithOpacity(), look.textDisabled());
    EXPECT_EQ(applicator.glassBorderWithOpacity(), look.glassBorder());
    EXPECT_EQ(applicator.interactiveIdleWithOpacity(), look.interactiveIdle());
}

TEST(Theme, LibraryMarkerAndRenderActivity)
{
    EXPECT_EQ(TavlinTheme::version, "2.0.0");
    EXPECT_FALSE(TavlinTheme::description.empty());
    EXPECT_FALSE(TavlinRenderActivity{}.isCanvasNavigating);
    EXPECT_EQ(TavlinRenderActivity{true}, TavlinRenderActivity{true});
    EXPECT_NE(TavlinRenderActivity{true}, TavlinRenderActivity{});
}
