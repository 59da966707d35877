#include "Petal/Models/PetalSurfaceStyle.h"

#include "Core/EnumText.h"

namespace vantrel {

namespace {

using Style = PetalSurfaceStyle;

constexpr EnumText<Style, 8> names{{{
    {Style::glass, "glass"},
    {Style::neon, "neon"},
    {Style::flora, "flora"},
    {Style::neumorphic, "neumorphic"},
    {Style::space, "space"},
    {Style::dotted, "dotted"},
    {Style::minimal, "minimal"},
    {Style::vintage, "vintage"},
}}};

constexpr EnumText<Style, 8> labels{{{
    {Style::glass, "Glass"},
    {Style::neon, "Neon"},
    {Style::flora, "Flora"},
    {Style::neumorphic, "Neumorphic"},
    {Style::space, "Space"},
    {Style::dotted, "Dotted"},
    {Style::minimal, "Minimal"},
    {Style::vintage, "Vintage"},
}}};

constexpr EnumText<Style, 8> helpTexts{{{
    {Style::glass, "Frosted material fill"},
    {Style::neon, "Electric glow stroke layers"},
    {Style::flora, "Organic multi-stop gradients"},
    {Style::neumorphic, "Soft embossed light/dark shadows"},
    {Style::space, "Radial cosmic glow"},
    {Style::dotted, "Speckled texture overlay"},
    {Style::minimal, "Flat solid with thin stroke"},
    {Style::vintage, "Warm aged gradient + rim"},
}}};

}  // namespace

namespace PetalSurfaceStyles {
std::string_view rawValue(Style style) { return names.text(style); }
std::string_view displayName(Style style) { return labels.text(style); }
std::string_view helpText(Style style) { return helpTexts.text(style); }
std::optional<Style> fromRawValue(std::string_view text) { return names.parse(text); }
Style read(const json::Reader& reader) { return names.read(reader); }
const std::array<Style, 8>& allCases()
{
    static constexpr auto cases = names.allCases();
    return cases;
}
}  // namespace PetalSurfaceStyles

}  // namespace vantrel
