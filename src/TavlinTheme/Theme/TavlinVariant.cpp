#include "TavlinTheme/Theme/TavlinVariant.h"

#include "TavlinTheme/Theme/Theme.h"

namespace tavlin {

namespace {

struct VariantEntry {
    TavlinVariant variant;
    std::string_view rawValue;
    ThemeId theme;
};

constexpr std::array<VariantEntry, 3> variants{{
    {TavlinVariant::minimal, "minimal", ThemeId::tavlin},
    {TavlinVariant::enhanced, "enhanced", ThemeId::darkPro},
    {TavlinVariant::neumorphic, "neumorphic", ThemeId::tavlinNeumorphic},
}};

const VariantEntry& entryOf(TavlinVariant variant)
{
    for (const auto& entry : variants)
        if (entry.variant == variant) return entry;
    return variants.front();
}

}  // namespace

std::string_view rawValue(TavlinVariant variant) { return entryOf(variant).rawValue; }

std::optional<TavlinVariant> tavlinVariantFromRawValue(std::string_view text)
{
    for (const auto& entry : variants)
        if (entry.rawValue == text) return entry.variant;
    return std::nullopt;
}

const Theme& themeForVariant(TavlinVariant variant) { return Theme::named(entryOf(variant).theme); }

}  // namespace tavlin
