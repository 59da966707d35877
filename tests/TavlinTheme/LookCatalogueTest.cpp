#include "ColorNotation.h"

#include "TavlinTheme/Looks/LookCatalogue.h"
#include "TavlinTheme/Looks/PaletteTables.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

using namespace tavlin;
using test::BaseColors;
using test::sameColor;

namespace {

std::optional<LookColor> lookColorNamed(std::string_view name)
{
    for (std::size_t i = 0; i < lookColorCount; ++i)
        if (lookColorName(static_cast<LookColor>(i)) == name) return static_cast<LookColor>(i);
    return std::nullopt;
}

std::optional<LookId> lookNamed(std::string_view typeName)
{
    for (const LookId id : allLookIds())
        if (lookTypeName(id) == typeName) return id;
    return std::nullopt;
}

// The default look, every colour in order.
struct TavlinRow {
    const char* color;
    const char* expected;
};
const TavlinRow tavlinLook[] = {
    {"brandPrimary", "AFCBEB"},
    {"brandSecondary", "E7A085"},
    {"brandTertiary", "A8C4A2"},
    {"brandQuaternary", "C8A8D8"},
    {"brandQuinary", "F0D785"},
    {"stateSuccess", "A8C4A2"},
    {"stateWarning", "F0D785"},
    {"stateError", "E7A085"},
    {"stateInfo", "AFCBEB"},
    {"stateLink", "87A8C4"},
    {"backgroundPrimary", "4E6578"},
    {"backgroundSecondary", "6B8AA3"},
    {"backgroundTertiary", "5A7A8E"},
    {"surfacePrimary", "3A4A5C"},
    {"surfaceSecondary", "4E6578"},
    {"surfaceTertiary", "556B7A"},
    {"surface", "3A4A5C"},
    {"surfacePressed", "2E3A4A"},
    {"surfaceElevated", "4E6578"},
    {"surfaceDeep", "2A3442"},
    {"surfaceRaised", "556B7A"},
    {"textPrimary", "F8FAFC"},
    {"textSecondary", "F8FAFC at 0.9"},
    {"textTertiary", "F8FAFC at 0.8"},
    {"textDisabled", "F8FAFC at 0.6"},
    {"textAccent", "AFCBEB"},
    {"textHighlight", "E7A085"},
    {"glassOverlay", "black at 0.1"},
    {"glassBorder", "white at 0.2"},
    {"glassBackground", "white at 0.05"},
    {"glowPrimary", "AFCBEB at 0.6"},
    {"glowSecondary", "E7A085 at 0.4"},
    {"glowAccent", "AFCBEB at 0.8"},
    {"neutralDivider", "gray at 0.3"},
    {"neutralBorder", "gray at 0.4"},
    {"shadowDark", "black at 0.3"},
    {"shadowLight", "white at 0.8"},
    {"shadowMedium", "black at 0.15"},
    {"shadowDeep", "black at 0.5"},
    {"interactiveIdle", "AFCBEB at 0.8"},
    {"interactiveHover", "AFCBEB"},
    {"interactivePressed", "AFCBEB at 0.6"},
    {"interactiveDisabled", "F8FAFC at 0.4"},
    {"interactiveActive", "E7A085"},
    {"interactiveFocus", "A8C4A2"},
    {"accent", "AFCBEB"},
    {"accentSecondary", "E7A085"},
    {"accentTertiary", "A8C4A2"},
    {"knobPrimary", "C8A8D8"},
    {"knobSecondary", "E7A085"},
    {"sliderTrack", "6B8AA3"},
    {"sliderThumb", "AFCBEB"},
    {"buttonPrimary", "AFCBEB"},
    {"buttonSecondary", "A8C4A2"},
    {"padActive", "AFCBEB"},
    {"padInactive", "3A4A5C"},
    {"neutralHighlight", "AFCBEB at 0.8"},
    {"subtleAccent", "A8C4A2"},
    {"stateSpecial", "C8A8D8"},
    {"paleGreenAccent", "A8C4A2 at 0.6"},
    {"panelBackground", "4E6578"},
    {"controlBackground", "6B8AA3"},
};

// The colours the rest of the application reads, for every look.
constexpr std::array<const char*, 11> listedColumns{
    "brandPrimary", "brandSecondary", "brandTertiary", "backgroundPrimary", "surfacePrimary", "surface",
    "textPrimary",  "textSecondary",  "glassBorder",   "glowPrimary",       "accent",
};
struct ListedRow {
    const char* look;
    std::array<const char*, 11> cells;
};
const ListedRow listedColours[] = {
    {"ArcticIceLook", {"4FC3F7", "81D4FA", "B3E5FC", "0A1929", "1A2027", "1A2027", "F8FAFC", "E2E8F0", "81D4FA at 0.4", "4FC3F7 at 0.8", "4FC3F7"}},
    {"AuroraLook", {"00D9FF", "8A2BE2", "00C851", "0A0E27", "242B5C", "242B5C", "white", "white at 0.9", "FFD700 at 0.4", "00D9FF at 0.8", "00D9FF"}},
    {"CherryBlossomLook", {"FFB7C5", "FFFAFA", "90EE90", "2D1B2E", "5D4863", "5D4863", "FFF0F5", "FFE4E1", "FFFAFA at 0.4", "FFB7C5 at 0.8", "FFB7C5"}},
    {"CloudDreamLook", {"87CEEB", "B0C4DE", "E6F3FF", "F5F5F7", "FFFFFF", "FFFFFF", "1E3A8A", "1E40AF", "E6F3FF at 0.4", "87CEEB at 0.6", "87CEEB"}},
    {"CosmicLook", {"9C27B0", "673AB7", "E1BEE7", "0A0A0F", "1A1A2E", "1A1A2E", "F3E5F5", "F3E5F5 at 0.9", "E1BEE7 at 0.4", "9C27B0 at 0.8", "9C27B0"}},
    {"CrimsonCryptLook", {"DC143C", "CD5C5C", "F08080", "0D0D0D", "1A1A1A", "1A1A1A", "F5F5F5", "DCDCDC", "DC143C at 0.4", "DC143C at 0.9", "8B0000"}},
    {"CrystalFormationLook", {"90EE90", "98FB98", "ADFF2F", "013220", "024A30", "024A30", "FFFFFF", "F0FFF0", "90EE90 at 0.4", "90EE90 at 0.9", "50C878"}},
    {"DarkProLook", {"00D4FF", "FFA500", "228B22", "1A1A1A", "3A3A3A", "3A3A3A", "white", "white at 0.85", "C0C0C0 at 0.3", "00D4FF at 0.8", "00D4FF"}},
    {"DeepOceanLook", {"00ACC1", "39FF14", "FF6B9D", "0A1929", "1A4365", "1A4365", "E0F2F1", "B2DFDB", "F8F8FF at 0.3", "00ACC1 at 0.8", "00ACC1"}},
    {"DuneDesertLook", {"D32F2F", "FF6E40", "FF8A50", "0D0D0D", "2B1818", "2B1818", "FFE0B2", "FFCCBC", "FF8A50 at 0.3", "D32F2F at 0.7", "D32F2F"}},
    {"EmeraldPalaceLook", {"051505", "1A4A1A", "355E3B", "051505", "0F2F0F", "0F2F0F", "E5E4E2", "50C878", "50C878 at 0.4", "E5E4E2 at 0.9", "E5E4E2"}},
    {"ForestLook", {"2E7D32", "4CAF50", "66BB6A", "1B5E20", "2E4A2E", "2E4A2E", "F1F8E9", "E8F5E8", "66BB6A at 0.4", "4CAF50 at 0.8", "4CAF50"}},
    {"GoldenHourLook", {"F59E0B", "FCD34D", "FEF3C7", "1C1917", "292524", "292524", "FAFAF9", "E7E5E4", "FCD34D at 0.4", "F59E0B at 0.9", "F59E0B"}},
    {"LiquidGoldLook", {"261802", "3B2605", "6B4A0C", "1B1002", "261802", "261802", "FFF9E3", "F7DC6F", "F1C40F at 0.48", "F7DC6F at 0.92", "F1C40F"}},
    {"MagmaFireLook", {"FF3D00", "FF5722", "FF6F00", "0D0D0D", "1F1412", "1F1412", "FFCCBC", "FFAB91", "FF5722 at 0.5", "FF3D00 at 0.9", "FF3D00"}},
    {"MapleFireLook", {"230905", "4B1208", "7A2611", "1A0603", "230905", "230905", "FFF6E9", "F5B041", "E67E22 at 0.45", "F5B041 at 0.9", "E67E22"}},
    {"MidnightBlueLook", {"1E3A8A", "C0C0C0", "00FF7F", "0F172A", "475569", "475569", "white", "white at 0.85", "C0C0C0 at 0.4", "1E3A8A at 0.8", "1E3A8A"}},
    {"MoltenCopperLook", {"B87333", "CD853F", "8B4513", "1A0F05", "2F1E0A", "FFFFFF", "FDF5E6", "F5DEB3", "E5E5EA", "DAA520", "FFD700"}},
    {"MonochromeLook", {"FFFFFF", "E0E0E0", "BDBDBD", "121212", "2A2A2A", "2A2A2A", "white", "E0E0E0", "white at 0.2", "white at 0.6", "FFFFFF"}},
    {"NeonCyberpunkLook", {"FF0080", "00FFFF", "FF69B4", "0A0A0A", "282828", "282828", "F0F0F0", "E0E0E0", "00FFFF at 0.5", "FF0080", "FF0080"}},
    {"NeonLook", {"00FF41", "00FFFF", "00E676", "0A0A0A", "1A1A1A", "1A1A1A", "E8F5E8", "C8E6C9", "00FFFF at 0.4", "00FF41 at 0.9", "00FF41"}},
    {"OceanLook", {"00BCD4", "0097A7", "4DD0E1", "0D1421", "253341", "253341", "E1F5FE", "E1F5FE at 0.9", "B2EBF2 at 0.3", "00BCD4 at 0.8", "00BCD4"}},
    {"OldParchmentLook", {"F2E5C4", "DCC9A7", "C3AF8C", "120D07", "241A10", "241A10", "FCF9F1", "EDE3D1", "F2E5C4 at 0.4", "D7B980 at 0.9", "D7B980"}},
    {"PeachyCreamLook", {"FFCCBC", "FFE0B2", "FFF3E0", "FFF8F5", "FFFFFF", "FFFFFF", "5D4037", "795548", "FFE0B2 at 0.2", "FFCCBC at 0.3", "FFCCBC"}},
    {"QuasarLook", {"050110", "12052B", "2B0F52", "050110", "12052B", "12052B", "F8EAFB", "D2A6FF", "BB8FCE at 0.45", "D2A6FF at 0.9", "D2A6FF"}},
    {"RetroLook", {"D2691E", "8B0000", "9CAF88", "2F1B14", "5D4037", "5D4037", "FFF8E1", "FFF8E1 at 0.9", "B8860B at 0.4", "D2691E at 0.7", "D2691E"}},
    {"RoyalPurpleLook", {"7C3AED", "A855F7", "C4B5FD", "1E1B2E", "2D2A3E", "2D2A3E", "FAF9FF", "E4E2F0", "A855F7 at 0.5", "7C3AED at 0.9", "7C3AED"}},
    {"SageGreenLook", {"9CAF88", "CD853F", "FFF8DC", "2F2F2F", "404040", "404040", "white", "white at 0.85", "FFF8DC at 0.3", "9CAF88 at 0.8", "9CAF88"}},
    {"SimpleBlueOrangeLook", {"baseBlue", "baseBlue at 0.8", "baseBlue at 0.6", "baseNeutral", "baseNeutral", "baseNeutral", "sRGB(0.1, 0.25, 0.5)", "sRGB(0.1, 0.25, 0.5) at 0.8", "baseBlue at 0.3", "baseOrange at 0.4", "baseOrange"}},
    {"SimpleGreenPurpleLook", {"baseGreen", "baseGreen at 0.8", "baseGreen at 0.6", "baseLight", "baseLight", "baseLight", "black", "black at 0.8", "baseGreen at 0.3", "basePurple at 0.4", "basePurple"}},
    {"SimpleMonoLook", {"baseDark", "baseDark at 0.7", "baseDark at 0.5", "baseLight", "baseLight", "baseLight", "baseDark", "baseDark at 0.7", "baseDark at 0.2", "baseDark at 0.3", "baseDark"}},
    {"SoftPinkLook", {"F06292", "B39DDB", "F5FFFA", "1A1A1A", "2A2A2A", "2A2A2A", "white", "white at 0.85", "F5FFFA at 0.3", "F06292 at 0.8", "F06292"}},
    {"StormSurgeLook", {"020716", "07152B", "0D2747", "020716", "07152B", "07152B", "E8F3FF", "A5C4E8", "5DADE2 at 0.45", "5DADE2 at 0.9", "5DADE2"}},
    {"SunriseBurstLook", {"2B0B24", "4A1438", "8C274E", "1A0818", "2B0B24", "2B0B24", "FFF5E6", "FFB347", "FF914D at 0.45", "FF914D at 0.9", "FF914D"}},
    {"SunsetLook", {"FF6B35", "C2185B", "FFD700", "2E1065", "7B1FA2", "7B1FA2", "white", "white at 0.9", "FFD700 at 0.4", "FF6B35 at 0.8", "FF6B35"}},
    {"TavlinLook", {"AFCBEB", "E7A085", "A8C4A2", "4E6578", "3A4A5C", "3A4A5C", "F8FAFC", "F8FAFC at 0.9", "white at 0.2", "AFCBEB at 0.6", "AFCBEB"}},
    {"UserCustomLook", {"4DA3FF", "1C7CFF", "9C7BFF", "050814", "0F1E3A", "0F1E3A", "F6F9FF", "A6B5D6", "8BD6FF at 0.65", "4DA3FF at 0.95", "4DA3FF"}},
    {"VelvetCurtainLook", {"BA68C8", "8E24AA", "7B1FA2", "0A050D", "140A1A", "140A1A", "EDE7F6", "D1C4E9", "8E24AA at 0.4", "BA68C8 at 0.9", "8E24AA"}},
};

// The derived-palette looks, every colour in order.
struct DerivedRow {
    const char* color;
    const char* blueOrange;
    const char* greenPurple;
    const char* mono;
};
const DerivedRow derivedLooks[] = {
    {"brandPrimary", "baseBlue", "baseGreen", "baseDark"},
    {"brandSecondary", "baseBlue at 0.8", "baseGreen at 0.8", "baseDark at 0.7"},
    {"brandTertiary", "baseBlue at 0.6", "baseGreen at 0.6", "baseDark at 0.5"},
    {"brandQuaternary", "baseBlue at 0.4", "baseGreen at 0.4", "baseDark at 0.3"},
    {"brandQuinary", "baseBlue at 0.2", "baseGreen at 0.2", "baseDark at 0.2"},
    {"stateSuccess", "baseOrange", "baseGreen", "baseDark"},
    {"stateWarning", "baseOrange at 0.8", "basePurple at 0.8", "baseDark at 0.8"},
    {"stateError", "baseOrange", "basePurple", "baseDark"},
    {"stateInfo", "baseBlue", "baseGreen at 0.7", "baseDark at 0.6"},
    {"stateLink", "baseBlue", "baseGreen", "baseDark"},
    {"backgroundPrimary", "baseNeutral", "baseLight", "baseLight"},
    {"backgroundSecondary", "baseNeutral at 0.9", "baseLight at 0.95", "baseLight at 0.9"},
    {"backgroundTertiary", "baseNeutral at 0.8", "baseLight at 0.9", "baseLight at 0.8"},
    {"surfacePrimary", "baseNeutral", "baseLight", "baseLight"},
    {"surfaceSecondary", "baseNeutral at 0.95", "baseLight at 0.98", "baseLight at 0.95"},
    {"surfaceTertiary", "baseNeutral at 0.9", "baseLight at 0.95", "baseLight at 0.9"},
    {"surface", "baseNeutral", "baseLight", "baseLight"},
    {"surfacePressed", "baseNeutral at 0.8", "baseLight at 0.85", "baseLight at 0.8"},
    {"surfaceElevated", "white", "white", "white"},
    {"surfaceDeep", "baseNeutral at 0.7", "baseLight at 0.8", "baseLight at 0.7"},
    {"surfaceRaised", "white", "white", "white"},
    {"textPrimary", "sRGB(0.1, 0.25, 0.5)", "black", "baseDark"},
    {"textSecondary", "sRGB(0.1, 0.25, 0.5) at 0.8", "black at 0.8", "baseDark at 0.7"},
    {"textTertiary", "sRGB(0.1, 0.25, 0.5) at 0.6", "black at 0.6", "baseDark at 0.5"},
    {"textDisabled", "sRGB(0.1, 0.25, 0.5) at 0.4", "black at 0.4", "baseDark at 0.3"},
    {"textAccent", "baseOrange", "basePurple", "baseDark"},
    {"textHighlight", "baseOrange", "basePurple", "baseDark"},
    {"glassOverlay", "baseNeutral at 0.1", "baseLight at 0.1", "baseLight at 0.1"},
    {"glassBorder", "baseBlue at 0.3", "baseGreen at 0.3", "baseDark at 0.2"},
    {"glassBackground", "white at 0.05", "white at 0.05", "white at 0.05"},
    {"glowPrimary", "baseOrange at 0.4", "basePurple at 0.4", "baseDark at 0.3"},
    {"glowSecondary", "baseBlue at 0.3", "baseGreen at 0.3", "baseDark at 0.2"},
    {"glowAccent", "baseOrange at 0.6", "basePurple at 0.6", "baseDark at 0.4"},
    {"neutralDivider", "baseBlue at 0.2", "baseGreen at 0.2", "baseDark at 0.2"},
    {"neutralBorder", "gray at 0.4", "gray at 0.4", "gray at 0.4"},
    {"shadowDark", "baseBlue at 0.2", "baseGreen at 0.2", "baseDark at 0.3"},
    {"shadowLight", "white at 0.8", "white at 0.9", "white at 0.8"},
    {"shadowMedium", "baseBlue at 0.15", "baseGreen at 0.15", "baseDark at 0.2"},
    {"shadowDeep", "baseBlue at 0.3", "baseGreen at 0.3", "baseDark at 0.4"},
    {"interactiveIdle", "baseBlue at 0.5", "baseGreen at 0.5", "baseDark at 0.5"},
    {"interactiveHover", "baseOrange at 0.7", "basePurple at 0.7", "baseDark at 0.7"},
    {"interactivePressed", "baseOrange at 0.9", "basePurple at 0.9", "baseDark at 0.9"},
    {"interactiveDisabled", "baseBlue at 0.2", "baseGreen at 0.2", "baseDark at 0.2"},
    {"interactiveActive", "baseOrange", "basePurple", "baseDark"},
    {"interactiveFocus", "baseOrange at 0.8", "basePurple at 0.8", "baseDark at 0.8"},
    {"accent", "baseOrange", "basePurple", "baseDark"},
    {"accentSecondary", "baseOrange at 0.8", "basePurple at 0.8", "baseDark at 0.7"},
    {"accentTertiary", "baseOrange at 0.6", "basePurple at 0.6", "baseDark at 0.5"},
    {"knobPrimary", "baseBlue", "baseGreen", "baseDark"},
    {"knobSecondary", "baseBlue at 0.6", "baseGreen at 0.6", "baseDark at 0.6"},
    {"sliderTrack", "baseBlue at 0.3", "baseGreen at 0.3", "baseDark at 0.3"},
    {"sliderThumb", "baseOrange", "basePurple", "baseDark"},
    {"buttonPrimary", "baseNeutral", "baseLight", "baseLight"},
    {"buttonSecondary", "baseNeutral at 0.9", "baseLight at 0.95", "baseLight at 0.9"},
    {"padActive", "baseOrange", "basePurple", "baseDark"},
    {"padInactive", "baseNeutral", "baseLight", "baseLight"},
    {"neutralHighlight", "white at 0.6", "white at 0.7", "white at 0.5"},
    {"subtleAccent", "baseOrange at 0.3", "basePurple at 0.3", "baseDark at 0.3"},
    {"stateSpecial", "baseOrange", "basePurple", "baseDark"},
    {"paleGreenAccent", "baseBlue at 0.6", "baseGreen at 0.4", "baseDark at 0.6"},
    {"panelBackground", "baseNeutral", "baseLight", "baseLight"},
    {"controlBackground", "baseNeutral at 0.95", "baseLight at 0.98", "baseLight at 0.95"},
};

const BaseColors blueOrangeBases{{"baseBlue", QColor::fromRgbF(0.2f, 0.4f, 0.8f)},
                                 {"baseOrange", QColor::fromRgbF(1.0f, 0.6f, 0.2f)},
                                 {"baseNeutral", QColor::fromRgbF(0.92f, 0.92f, 0.92f)}};
const BaseColors greenPurpleBases{{"baseGreen", QColor::fromRgbF(0.2f, 0.8f, 0.4f)},
                                  {"basePurple", QColor::fromRgbF(0.6f, 0.3f, 0.8f)},
                                  {"baseLight", QColor::fromRgbF(0.96f, 0.96f, 0.96f)}};
const BaseColors monoBases{{"baseLight", QColor::fromRgbF(0.95f, 0.95f, 0.95f)},
                           {"baseDark", QColor::fromRgbF(0.15f, 0.15f, 0.15f)}};

const BaseColors& basesOf(LookId id)
{
    static const BaseColors none;
    switch (id) {
    case LookId::simpleBlueOrange: return blueOrangeBases;
    case LookId::simpleGreenPurple: return greenPurpleBases;
    case LookId::simpleMono: return monoBases;
    default: return none;
    }
}

}  // namespace

TEST(LookCatalogue, HasThirtyEightLooksWithTheirTypeNames)
{
    EXPECT_EQ(allLookIds().size(), 38u);
    EXPECT_EQ(std::size(listedColours), 38u);
    for (const auto& row : listedColours) EXPECT_TRUE(lookNamed(row.look)) << row.look;
    EXPECT_EQ(lookTypeName(LookId::tavlin), "TavlinLook");
}

TEST(LookCatalogue, DefaultLookGivesEveryColourOfItsTable)
{
    ASSERT_EQ(std::size(tavlinLook), lookColorCount);
    const TavlinLook look;
    for (std::size_t i = 0; i < lookColorCount; ++i) {
        const auto color = lookColorNamed(tavlinLook[i].color);
        ASSERT_TRUE(color) << tavlinLook[i].color;
        EXPECT_EQ(indexOf(*color), i) << "colours keep their order";
        EXPECT_TRUE(sameColor(look.color(*color), tavlinLook[i].expected)) << tavlinLook[i].color;
    }
    EXPECT_EQ(look.canvasBackdropStyle(), CanvasBackdropStyle::themeSoftGradient);
    EXPECT_TRUE(sameColor(look.canvasBackgroundSolid(), "4E6578"));
    EXPECT_TRUE(sameColor(look.canvasBackgroundStop1(), "4E6578"));
    EXPECT_TRUE(sameColor(look.canvasBackgroundStop2(), "6B8AA3 at 0.8"));
    EXPECT_TRUE(sameColor(look.canvasBackgroundStop3(), "5A7A8E at 0.6"));
    EXPECT_TRUE(sameColor(look.canvasBackgroundStop4(), "AFCBEB at 0.08"));
}

TEST(LookCatalogue, EveryLookGivesTheColoursTheApplicationReads)
{
    for (const auto& row : listedColours) {
        const auto id = lookNamed(row.look);
        ASSERT_TRUE(id) << row.look;
        const Look& look = catalogueLook(*id);
        for (std::size_t column = 0; column < listedColumns.size(); ++column) {
            const auto color = lookColorNamed(listedColumns[column]);
            ASSERT_TRUE(color);
            EXPECT_TRUE(sameColor(look.color(*color), row.cells[column], basesOf(*id)))
                << row.look << "." << listedColumns[column];
        }
    }
}

TEST(LookCatalogue, DerivedPaletteLooksFollowTheirBaseColours)
{
    ASSERT_EQ(std::size(derivedLooks), lookColorCount);
    const SimpleBlueOrangeLook blueOrange;
    const SimpleGreenPurpleLook greenPurple;
    const SimpleMonoLook mono;
    for (std::size_t i = 0; i < lookColorCount; ++i) {
        const DerivedRow& row = derivedLooks[i];
        const auto color = lookColorNamed(row.color);
        ASSERT_TRUE(color) << row.color;
        EXPECT_EQ(indexOf(*color), i);
        EXPECT_TRUE(sameColor(blueOrange.color(*color), row.blueOrange, blueOrangeBases)) << "SimpleBlueOrange." << row.color;
        EXPECT_TRUE(sameColor(greenPurple.color(*color), row.greenPurple, greenPurpleBases)) << "SimpleGreenPurple." << row.color;
        EXPECT_TRUE(sameColor(mono.color(*color), row.mono, monoBases)) << "SimpleMono." << row.color;
    }
}

TEST(LookCatalogue, DerivedPaletteCanvasStopsMultiplyTheirFactors)
{
    struct Case {
        LookId look;
        const char* solid;
        const char* stop2;
        const char* stop3;
        const char* stop4;
    };
    const Case cases[] = {
        {LookId::simpleBlueOrange, "baseNeutral", "baseNeutral at 0.72", "baseNeutral at 0.48", "baseOrange at 0.08"},
        {LookId::simpleGreenPurple, "baseLight", "baseLight at 0.76", "baseLight at 0.54", "basePurple at 0.08"},
        {LookId::simpleMono, "baseLight", "baseLight at 0.72", "baseLight at 0.48", "baseDark at 0.08"},
    };
    for (const auto& c : cases) {
        const Look& look = catalogueLook(c.look);
        const BaseColors& bases = basesOf(c.look);
        EXPECT_EQ(look.canvasBackdropStyle(), CanvasBackdropStyle::themeSoftGradient);
        EXPECT_TRUE(sameColor(look.canvasBackgroundSolid(), c.solid, bases));
        EXPECT_TRUE(sameColor(look.canvasBackgroundStop1(), c.solid, bases));
        EXPECT_TRUE(sameColor(look.canvasBackgroundStop2(), c.stop2, bases));
        EXPECT_TRUE(sameColor(look.canvasBackgroundStop3(), c.stop3, bases));
        EXPECT_TRUE(sameColor(look.canvasBackgroundStop4(), c.stop4, bases));
    }
}

TEST(LookCatalogue, EveryLookTakesTheDefaultCanvasAndReadsTheSameTwice)
{
    for (const LookId id : allLookIds()) {
        const Look& look = catalogueLook(id);
        const Look again = catalogueLook(id);
        const std::string name(lookTypeName(id));
        for (std::size_t i = 0; i < lookColorCount; ++i) {
            const auto color = static_cast<LookColor>(i);
            EXPECT_TRUE(look.color(color).isValid()) << name << "." << lookColorName(color);
            EXPECT_EQ(look.color(color), again.color(color)) << name << "." << lookColorName(color);
        }
        EXPECT_EQ(look.canvasBackdropStyle(), CanvasBackdropStyle::themeSoftGradient) << name;
        EXPECT_EQ(look.canvasBackgroundSolid(), look.backgroundPrimary()) << name;
        EXPECT_EQ(look.canvasBackgroundStop1(), look.backgroundPrimary()) << name;
        const QColor stop4 = look.canvasBackgroundStop4();
        EXPECT_EQ(stop4.rgb(), look.accent().rgb()) << name;
        EXPECT_NEAR(stop4.alphaF(), look.accent().alphaF() * 0.08, 1e-4) << name;
    }
}

TEST(LookCatalogue, EveryHexadecimalColourHasSixDigits)
{
    for (const LookId id : allLookIds()) {
        if (isDerivedPalette(id)) continue;
        for (const ColorSpec& spec : fixedPaletteSpec(id)) {
            if (spec.source != ColorSpec::Source::hex) continue;
            std::string_view digits = spec.hex;
            if (digits.starts_with('#')) digits.remove_prefix(1);
            EXPECT_EQ(digits.size(), 6u) << lookTypeName(id) << ": " << spec.hex;
            EXPECT_EQ(digits.find_first_not_of("0123456789ABCDEF"), std::string_view::npos) << spec.hex;
        }
    }
}

TEST(LookCatalogue, LooksThatBreakThePattern)
{
    const MoltenCopperLook copper;
    EXPECT_TRUE(sameColor(copper.surface(), "FFFFFF"));
    EXPECT_TRUE(sameColor(copper.surfacePrimary(), "2F1E0A"));
    EXPECT_TRUE(sameColor(copper.glassBorder(), "E5E5EA"));
    for (const Look& look : {Look(EmeraldPalaceLook()), Look(QuasarLook()), Look(StormSurgeLook())})
        EXPECT_EQ(look.brandPrimary(), look.backgroundPrimary());
    for (const Look& look : {Look(LiquidGoldLook()), Look(MapleFireLook()), Look(SunriseBurstLook())})
        EXPECT_EQ(look.brandPrimary(), look.surfacePrimary());
    EXPECT_TRUE(sameColor(ArcticIceLook().glassBorder(), "81D4FA at 0.4"));
    EXPECT_TRUE(sameColor(TavlinLook().glassOverlay(), "black at 0.1"));
}
