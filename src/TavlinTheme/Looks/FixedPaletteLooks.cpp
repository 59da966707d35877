#include "TavlinTheme/Looks/PaletteTables.h"

#include <stdexcept>

namespace tavlin {

namespace {

using enum LookColor;
using enum StandardColor;

// The shape every fixed-palette look shares: which colours repeat another
// colour of the same look, and at what opacity. A look's row below then
// gives its own colours on top; the plain white and black entries here only
// hold the place of colours that every row gives.
constexpr std::array<PaletteEntry, lookColorCount> sharedShape{{
    {brandPrimary, white},
    {brandSecondary, white},
    {brandTertiary, white},
    {brandQuaternary, {brandTertiary, 0.8}},
    {brandQuinary, {brandSecondary, 0.6}},
    {stateSuccess, brandTertiary},
    {stateWarning, brandQuinary},
    {stateError, brandSecondary},
    {stateInfo, accent},
    {stateLink, brandSecondary},
    {backgroundPrimary, black},
    {backgroundSecondary, surfacePrimary},
    {backgroundTertiary, {surfacePrimary, 0.8}},
    {surfacePrimary, black},
    {surfaceSecondary, backgroundPrimary},
    {surfaceTertiary, {surfacePrimary, 0.9}},
    {surface, surfacePrimary},
    {surfacePressed, backgroundPrimary},
    {surfaceElevated, backgroundPrimary},
    {surfaceDeep, {backgroundPrimary, 0.9}},
    {surfaceRaised, surfaceTertiary},
    {textPrimary, white},
    {textSecondary, {textPrimary, 0.9}},
    {textTertiary, {textPrimary, 0.8}},
    {textDisabled, {textPrimary, 0.6}},
    {textAccent, accent},
    {textHighlight, brandSecondary},
    {glassOverlay, {black, 0.1}},
    {glassBorder, {white, 0.2}},
    {glassBackground, {white, 0.05}},
    {glowPrimary, {accent, 0.6}},
    {glowSecondary, {brandSecondary, 0.4}},
    {glowAccent, {accent, 0.8}},
    {neutralDivider, {gray, 0.3}},
    {neutralBorder, {gray, 0.4}},
    {shadowDark, {black, 0.3}},
    {shadowLight, {white, 0.8}},
    {shadowMedium, {black, 0.15}},
    {shadowDeep, {black, 0.5}},
    {interactiveIdle, {accent, 0.8}},
    {interactiveHover, accent},
    {interactivePressed, glowPrimary},
    {interactiveDisabled, {textPrimary, 0.4}},
    {interactiveActive, brandSecondary},
    {interactiveFocus, brandTertiary},
    {accent, brandPrimary},
    {accentSecondary, brandSecondary},
    {accentTertiary, brandTertiary},
    {knobPrimary, brandQuaternary},
    {knobSecondary, brandSecondary},
    {sliderTrack, backgroundSecondary},
    {sliderThumb, accent},
    {buttonPrimary, accent},
    {buttonSecondary, brandTertiary},
    {padActive, accent},
    {padInactive, surfacePrimary},
    {neutralHighlight, {accent, 0.8}},
    {subtleAccent, brandTertiary},
    {stateSpecial, brandQuaternary},
    {paleGreenAccent, {brandTertiary, 0.6}},
    {panelBackground, backgroundPrimary},
    {controlBackground, backgroundSecondary},
}};
static_assert(rowsInColorOrder(sharedShape));

// The colours every row gives, in the order of its cells.
constexpr std::array<LookColor, 11> rowColumns{
    brandPrimary, brandSecondary, brandTertiary, backgroundPrimary, surfacePrimary, surface,
    textPrimary,  textSecondary,  glassBorder,   glowPrimary,       accent,
};

struct FixedLookRow {
    LookId id;
    std::array<ColorSpec, rowColumns.size()> cells;
};

constexpr FixedLookRow rows[] = {
    {LookId::arcticIce,
     {"4FC3F7", "81D4FA", "B3E5FC", "0A1929", "1A2027", "1A2027", "F8FAFC", "E2E8F0", {"81D4FA", 0.4}, {"4FC3F7", 0.8}, "4FC3F7"}},
    {LookId::aurora,
     {"00D9FF", "8A2BE2", "00C851", "0A0E27", "242B5C", "242B5C", {white}, {white, 0.9}, {"FFD700", 0.4}, {"00D9FF", 0.8}, "00D9FF"}},
    {LookId::cherryBlossom,
     {"FFB7C5", "FFFAFA", "90EE90", "2D1B2E", "5D4863", "5D4863", "FFF0F5", "FFE4E1", {"FFFAFA", 0.4}, {"FFB7C5", 0.8}, "FFB7C5"}},
    {LookId::cloudDream,
     {"87CEEB", "B0C4DE", "E6F3FF", "F5F5F7", "FFFFFF", "FFFFFF", "1E3A8A", "1E40AF", {"E6F3FF", 0.4}, {"87CEEB", 0.6}, "87CEEB"}},
    {LookId::cosmic,
     {"9C27B0", "673AB7", "E1BEE7", "0A0A0F", "1A1A2E", "1A1A2E", "F3E5F5", {"F3E5F5", 0.9}, {"E1BEE7", 0.4}, {"9C27B0", 0.8}, "9C27B0"}},
    {LookId::crimsonCrypt,
     {"DC143C", "CD5C5C", "F08080", "0D0D0D", "1A1A1A", "1A1A1A", "F5F5F5", "DCDCDC", {"DC143C", 0.4}, {"DC143C", 0.9}, "8B0000"}},
    {LookId::crystalFormation,
     {"90EE90", "98FB98", "ADFF2F", "013220", "024A30", "024A30", "FFFFFF", "F0FFF0", {"90EE90", 0.4}, {"90EE90", 0.9}, "50C878"}},
    {LookId::darkPro,
     {"00D4FF", "FFA500", "228B22", "1A1A1A", "3A3A3A", "3A3A3A", {white}, {white, 0.85}, {"C0C0C0", 0.3}, {"00D4FF", 0.8}, "00D4FF"}},
    {LookId::deepOcean,
     {"00ACC1", "39FF14", "FF6B9D", "0A1929", "1A4365", "1A4365", "E0F2F1", "B2DFDB", {"F8F8FF", 0.3}, {"00ACC1", 0.8}, "00ACC1"}},
    {LookId::duneDesert,
     {"D32F2F", "FF6E40", "FF8A50", "0D0D0D", "2B1818", "2B1818", "FFE0B2", "FFCCBC", {"FF8A50", 0.3}, {"D32F2F", 0.7}, "D32F2F"}},
    {LookId::emeraldPalace,
     {"051505", "1A4A1A", "355E3B", "051505", "0F2F0F", "0F2F0F", "E5E4E2", "50C878", {"50C878", 0.4}, {"E5E4E2", 0.9}, "E5E4E2"}},
    {LookId::forest,
     {"2E7D32", "4CAF50", "66BB6A", "1B5E20", "2E4A2E", "2E4A2E", "F1F8E9", "E8F5E8", {"66BB6A", 0.4}, {"4CAF50", 0.8}, "4CAF50"}},
    {LookId::goldenHour,
     {"F59E0B", "FCD34D", "FEF3C7", "1C1917", "292524", "292524", "FAFAF9", "E7E5E4", {"FCD34D", 0.4}, {"F59E0B", 0.9}, "F59E0B"}},
    {LookId::liquidGold,
     {"261802", "3B2605", "6B4A0C", "1B1002", "261802", "261802", "FFF9E3", "F7DC6F", {"F1C40F", 0.48}, {"F7DC6F", 0.92}, "F1C40F"}},
    {LookId::magmaFire,
     {"FF3D00", "FF5722", "FF6F00", "0D0D0D", "1F1412", "1F1412", "FFCCBC", "FFAB91", {"FF5722", 0.5}, {"FF3D00", 0.9}, "FF3D00"}},
    {LookId::mapleFire,
     {"230905", "4B1208", "7A2611", "1A0603", "230905", "230905", "FFF6E9", "F5B041", {"E67E22", 0.45}, {"F5B041", 0.9}, "E67E22"}},
    {LookId::midnightBlue,
     {"1E3A8A", "C0C0C0", "00FF7F", "0F172A", "475569", "475569", {white}, {white, 0.85}, {"C0C0C0", 0.4}, {"1E3A8A", 0.8}, "1E3A8A"}},
    {LookId::moltenCopper,
     {"B87333", "CD853F", "8B4513", "1A0F05", "2F1E0A", "FFFFFF", "FDF5E6", "F5DEB3", "E5E5EA", "DAA520", "FFD700"}},
    {LookId::monochrome,
     {"FFFFFF", "E0E0E0", "BDBDBD", "121212", "2A2A2A", "2A2A2A", {white}, "E0E0E0", {white, 0.2}, {white, 0.6}, "FFFFFF"}},
    {LookId::neonCyberpunk,
     {"FF0080", "00FFFF", "FF69B4", "0A0A0A", "282828", "282828", "F0F0F0", "E0E0E0", {"00FFFF", 0.5}, "FF0080", "FF0080"}},
    {LookId::neon,
     {"00FF41", "00FFFF", "00E676", "0A0A0A", "1A1A1A", "1A1A1A", "E8F5E8", "C8E6C9", {"00FFFF", 0.4}, {"00FF41", 0.9}, "00FF41"}},
    {LookId::ocean,
     {"00BCD4", "0097A7", "4DD0E1", "0D1421", "253341", "253341", "E1F5FE", {"E1F5FE", 0.9}, {"B2EBF2", 0.3}, {"00BCD4", 0.8}, "00BCD4"}},
    {LookId::oldParchment,
     {"F2E5C4", "DCC9A7", "C3AF8C", "120D07", "241A10", "241A10", "FCF9F1", "EDE3D1", {"F2E5C4", 0.4}, {"D7B980", 0.9}, "D7B980"}},
    {LookId::peachyCream,
     {"FFCCBC", "FFE0B2", "FFF3E0", "FFF8F5", "FFFFFF", "FFFFFF", "5D4037", "795548", {"FFE0B2", 0.2}, {"FFCCBC", 0.3}, "FFCCBC"}},
    {LookId::quasar,
     {"050110", "12052B", "2B0F52", "050110", "12052B", "12052B", "F8EAFB", "D2A6FF", {"BB8FCE", 0.45}, {"D2A6FF", 0.9}, "D2A6FF"}},
    {LookId::retro,
     {"D2691E", "8B0000", "9CAF88", "2F1B14", "5D4037", "5D4037", "FFF8E1", {"FFF8E1", 0.9}, {"B8860B", 0.4}, {"D2691E", 0.7}, "D2691E"}},
    {LookId::royalPurple,
     {"7C3AED", "A855F7", "C4B5FD", "1E1B2E", "2D2A3E", "2D2A3E", "FAF9FF", "E4E2F0", {"A855F7", 0.5}, {"7C3AED", 0.9}, "7C3AED"}},
    {LookId::sageGreen,
     {"9CAF88", "CD853F", "FFF8DC", "2F2F2F", "404040", "404040", {white}, {white, 0.85}, {"FFF8DC", 0.3}, {"9CAF88", 0.8}, "9CAF88"}},
    {LookId::softPink,
     {"F06292", "B39DDB", "F5FFFA", "1A1A1A", "2A2A2A", "2A2A2A", {white}, {white, 0.85}, {"F5FFFA", 0.3}, {"F06292", 0.8}, "F06292"}},
    {LookId::stormSurge,
     {"020716", "07152B", "0D2747", "020716", "07152B", "07152B", "E8F3FF", "A5C4E8", {"5DADE2", 0.45}, {"5DADE2", 0.9}, "5DADE2"}},
    {LookId::sunriseBurst,
     {"2B0B24", "4A1438", "8C274E", "1A0818", "2B0B24", "2B0B24", "FFF5E6", "FFB347", {"FF914D", 0.45}, {"FF914D", 0.9}, "FF914D"}},
    {LookId::sunset,
     {"FF6B35", "C2185B", "FFD700", "2E1065", "7B1FA2", "7B1FA2", {white}, {white, 0.9}, {"FFD700", 0.4}, {"FF6B35", 0.8}, "FF6B35"}},
    {LookId::tavlin,
     {"AFCBEB", "E7A085", "A8C4A2", "4E6578", "3A4A5C", "3A4A5C", "F8FAFC", {"F8FAFC", 0.9}, {white, 0.2}, {"AFCBEB", 0.6}, "AFCBEB"}},
    {LookId::userCustom,
     {"4DA3FF", "1C7CFF", "9C7BFF", "050814", "0F1E3A", "0F1E3A", "F6F9FF", "A6B5D6", {"8BD6FF", 0.65}, {"4DA3FF", 0.95}, "4DA3FF"}},
    {LookId::velvetCurtain,
     {"BA68C8", "8E24AA", "7B1FA2", "0A050D", "140A1A", "140A1A", "EDE7F6", "D1C4E9", {"8E24AA", 0.4}, {"BA68C8", 0.9}, "8E24AA"}},
};

// The default look's colours that the shared shape would otherwise derive.
constexpr PaletteEntry tavlinOwnColors[] = {
    {brandQuaternary, "C8A8D8"},
    {brandQuinary, "F0D785"},
    {stateLink, "87A8C4"},
    {backgroundSecondary, "6B8AA3"},
    {backgroundTertiary, "5A7A8E"},
    {surfaceTertiary, "556B7A"},
    {surfacePressed, "2E3A4A"},
    {surfaceDeep, "2A3442"},
};

}  // namespace

PaletteSpec fixedPaletteSpec(LookId id)
{
    PaletteSpec spec;
    for (std::size_t i = 0; i < lookColorCount; ++i) spec[i] = sharedShape[i].spec;
    const FixedLookRow* row = nullptr;
    for (const auto& candidate : rows)
        if (candidate.id == id) row = &candidate;
    if (!row) throw std::logic_error("no fixed palette for this look");
    for (std::size_t column = 0; column < rowColumns.size(); ++column) spec[indexOf(rowColumns[column])] = row->cells[column];
    if (id == LookId::tavlin)
        for (const auto& own : tavlinOwnColors) spec[indexOf(own.color)] = own.spec;
    return spec;
}

}  // namespace tavlin
