#pragma once

#include <string>
#include <vector>

namespace vantrel {
namespace json { class Reader; class Writer; }

// One colour theme of the application's windows: a name, eleven colours and
// the shadow and glow values of node cards. The name is the theme's identity:
// two themes with the same name compare equal whatever their colours.
//
// The JSON form has every key at every level, in the order of the fields
// below; reading requires all of them (no default is filled in) and ignores
// any others. Numbers are kept as read, without clamping: whoever draws with
// them keeps them in range.
struct ThemeConfig {
    struct ColorSet {
        // sRGB components and opacity, meant as 0...1.
        struct ColorRGB {
            double red = 0;
            double green = 0;
            double blue = 0;
            double opacity = 1;

            void write(json::Writer& writer) const;
            static ColorRGB fromJson(const json::Reader& reader);
            friend bool operator==(const ColorRGB&, const ColorRGB&) = default;
        };

        ColorRGB background;
        ColorRGB panel;
        ColorRGB panelSoft;
        ColorRGB accent;
        ColorRGB accentSoft;
        ColorRGB textMain;
        ColorRGB textMuted;
        ColorRGB borderSubtle;
        ColorRGB success;
        ColorRGB error;
        ColorRGB disabled;

        void write(json::Writer& writer) const;
        static ColorSet fromJson(const json::Reader& reader);
        friend bool operator==(const ColorSet&, const ColorSet&) = default;
    };

    struct EffectSet {
        double innerShadowRadius = 6;  // points; also how dark the inner shading is
        double outerGlowRadius = 4;    // points
        double outerGlowOpacity = 0.1;
        double cardShadowRadius = 10;  // points
        double cardShadowOpacity = 0.3;

        void write(json::Writer& writer) const;
        static EffectSet fromJson(const json::Reader& reader);
        friend bool operator==(const EffectSet&, const EffectSet&) = default;
    };

    std::string name;
    ColorSet colors;
    EffectSet effects;

    friend bool operator==(const ThemeConfig& a, const ThemeConfig& b) { return a.name == b.name; }

    // The twelve built-in themes, "Apple Dark" first.
    static const std::vector<ThemeConfig>& themes();
    // "Apple Dark".
    static const ThemeConfig& defaultTheme();

    void write(json::Writer& writer) const;
    static ThemeConfig fromJson(const json::Reader& reader);
};

}  // namespace vantrel
