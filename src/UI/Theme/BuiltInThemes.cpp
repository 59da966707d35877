// The built-in colour themes.

#include "UI/Theme/ThemeConfig.h"

#include <array>

namespace vantrel {

namespace {

using ColorRGB = ThemeConfig::ColorSet::ColorRGB;

// A colour written in 255ths, as designers give them.
struct Color255 {
    double red;
    double green;
    double blue;
    double opacity = 1;

    ColorRGB rgb() const { return {red / 255.0, green / 255.0, blue / 255.0, opacity}; }
};

struct BuiltInTheme {
    const char* name;
    Color255 background, panel, panelSoft, accent, accentSoft, textMain, textMuted, borderSubtle;
};

// Every built-in theme shares these.
constexpr Color255 success{52, 199, 89};
constexpr Color255 error{255, 59, 48};
constexpr Color255 disabled{58, 58, 60};

constexpr std::array<BuiltInTheme, 12> builtInThemes{{
    {"Apple Dark", {30, 30, 30}, {53, 53, 56}, {47, 47, 50}, {0, 122, 255}, {0, 122, 255, 0.25}, {255, 255, 255},
     {176, 176, 181}, {255, 255, 255, 0.2}},
    {"Default Dark", {5, 7, 11}, {13, 17, 23}, {11, 15, 21}, {255, 55, 95}, {255, 55, 95, 0.2}, {245, 245, 245},
     {197, 197, 197}, {255, 255, 255, 0.15}},
    {"Ocean Blue", {10, 21, 31}, {18, 37, 53}, {15, 32, 45}, {64, 200, 255}, {64, 200, 255, 0.2}, {240, 245, 255},
     {176, 192, 208}, {102, 153, 204, 0.2}},
    {"Forest Green", {10, 21, 10}, {21, 37, 21}, {18, 32, 18}, {76, 255, 120}, {76, 255, 120, 0.2}, {240, 255, 240},
     {176, 192, 176}, {76.5, 178.5, 76.5, 0.2}},
    {"Sunset Orange", {26, 15, 5}, {42, 26, 13}, {37, 23, 10}, {255, 140, 50}, {255, 140, 50, 0.2}, {255, 245, 224},
     {208, 192, 160}, {255, 153, 51, 0.2}},
    {"Purple Haze", {21, 10, 31}, {37, 21, 53}, {32, 18, 45}, {180, 100, 255}, {180, 100, 255, 0.2}, {245, 240, 255},
     {192, 176, 208}, {178.5, 102, 255, 0.2}},
    {"Midnight Blue", {5, 5, 15}, {13, 13, 26}, {10, 10, 23}, {100, 150, 255}, {100, 150, 255, 0.2}, {224, 229, 255},
     {160, 165, 192}, {102, 153, 255, 0.2}},
    {"Crimson Red", {26, 5, 5}, {42, 13, 13}, {37, 10, 10}, {255, 60, 80}, {255, 60, 80, 0.2}, {255, 240, 240},
     {208, 160, 160}, {255, 51, 76.5, 0.2}},
    {"Amber Gold", {26, 21, 5}, {42, 37, 13}, {37, 32, 10}, {255, 200, 50}, {255, 200, 50, 0.2}, {255, 250, 224},
     {208, 197, 160}, {255, 204, 51, 0.2}},
    {"Cyberpunk Pink", {26, 5, 26}, {42, 13, 42}, {37, 10, 37}, {255, 50, 200}, {255, 50, 200, 0.2}, {255, 240, 255},
     {208, 160, 208}, {255, 51, 204, 0.2}},
    {"Monochrome", {10, 10, 10}, {21, 21, 21}, {18, 18, 18}, {255, 255, 255}, {255, 255, 255, 0.2}, {245, 245, 245},
     {192, 192, 192}, {255, 255, 255, 0.25}},
    {"Neon Cyan", {5, 21, 21}, {13, 37, 37}, {10, 32, 32}, {0, 255, 255}, {0, 255, 255, 0.2}, {224, 255, 255},
     {128, 192, 192}, {0, 255, 255, 0.25}},
}};

ThemeConfig themeOf(const BuiltInTheme& row)
{
    ThemeConfig theme;
    theme.name = row.name;
    theme.colors = {row.background.rgb(), row.panel.rgb(),    row.panelSoft.rgb(),    row.accent.rgb(),
                    row.accentSoft.rgb(), row.textMain.rgb(), row.textMuted.rgb(),    row.borderSubtle.rgb(),
                    success.rgb(),        error.rgb(),        disabled.rgb()};
    theme.effects = {};
    return theme;
}

}  // namespace

const std::vector<ThemeConfig>& ThemeConfig::themes()
{
    static const std::vector<ThemeConfig> themes = [] {
        std::vector<ThemeConfig> built;
        for (const auto& row : builtInThemes) built.push_back(themeOf(row));
        return built;
    }();
    return themes;
}

const ThemeConfig& ThemeConfig::defaultTheme() { return themes().front(); }

}  // namespace vantrel
