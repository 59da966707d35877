#include "TavlinTheme/Theme/Theme.h"

#include "TavlinTheme/Feels/MinimalFeel.h"
#include "TavlinTheme/Feels/NeumorphicFeel.h"
#include "TavlinTheme/Looks/LookCatalogue.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace tavlin {

namespace {

enum class FeelKind { minimal, neumorphic };

struct NamedTheme {
    ThemeId id;
    std::string_view identifier;
    LookId look;
    FeelKind feel;
};

constexpr std::array<NamedTheme, namedThemeCount> namedThemes{{
    {ThemeId::tavlin, "tavlin", LookId::tavlin, FeelKind::minimal},
    {ThemeId::userCustom, "userCustom", LookId::userCustom, FeelKind::minimal},
    {ThemeId::darkPro, "darkPro", LookId::darkPro, FeelKind::neumorphic},
    {ThemeId::ocean, "ocean", LookId::ocean, FeelKind::neumorphic},
    {ThemeId::sunset, "sunset", LookId::sunset, FeelKind::neumorphic},
    {ThemeId::forest, "forest", LookId::forest, FeelKind::minimal},
    {ThemeId::neon, "neon", LookId::neon, FeelKind::neumorphic},
    {ThemeId::retro, "retro", LookId::retro, FeelKind::minimal},
    {ThemeId::monochrome, "monochrome", LookId::monochrome, FeelKind::neumorphic},
    {ThemeId::cosmic, "cosmic", LookId::cosmic, FeelKind::neumorphic},
    {ThemeId::duneDesert, "duneDesert", LookId::duneDesert, FeelKind::neumorphic},
    {ThemeId::arcticIce, "arcticIce", LookId::arcticIce, FeelKind::minimal},
    {ThemeId::magmaFire, "magmaFire", LookId::magmaFire, FeelKind::neumorphic},
    {ThemeId::softPink, "softPink", LookId::softPink, FeelKind::minimal},
    {ThemeId::sageGreen, "sageGreen", LookId::sageGreen, FeelKind::minimal},
    {ThemeId::midnightBlue, "midnightBlue", LookId::midnightBlue, FeelKind::neumorphic},
    {ThemeId::goldenHour, "goldenHour", LookId::goldenHour, FeelKind::minimal},
    {ThemeId::royalPurple, "royalPurple", LookId::royalPurple, FeelKind::neumorphic},
    {ThemeId::aurora, "aurora", LookId::aurora, FeelKind::neumorphic},
    {ThemeId::cherryBlossom, "cherryBlossom", LookId::cherryBlossom, FeelKind::minimal},
    {ThemeId::cloudDream, "cloudDream", LookId::cloudDream, FeelKind::minimal},
    {ThemeId::deepOcean, "deepOcean", LookId::deepOcean, FeelKind::neumorphic},
    {ThemeId::neonCyberpunk, "neonCyberpunk", LookId::neonCyberpunk, FeelKind::neumorphic},
    {ThemeId::peachyCream, "peachyCream", LookId::peachyCream, FeelKind::minimal},
    {ThemeId::simpleMono, "simpleMono", LookId::simpleMono, FeelKind::minimal},
    {ThemeId::simpleBlueOrange, "simpleBlueOrange", LookId::simpleBlueOrange, FeelKind::minimal},
    {ThemeId::simpleGreenPurple, "simpleGreenPurple", LookId::simpleGreenPurple, FeelKind::minimal},
    {ThemeId::liquidGold, "liquidGold", LookId::liquidGold, FeelKind::neumorphic},
    {ThemeId::stormSurge, "stormSurge", LookId::stormSurge, FeelKind::minimal},
    {ThemeId::sunriseBurst, "sunriseBurst", LookId::sunriseBurst, FeelKind::minimal},
    {ThemeId::quasar, "quasar", LookId::quasar, FeelKind::minimal},
    {ThemeId::mapleFire, "mapleFire", LookId::mapleFire, FeelKind::minimal},
    {ThemeId::tavlinNeumorphic, "tavlinNeumorphic", LookId::tavlin, FeelKind::neumorphic},
}};

constexpr bool namedThemesInOrder()
{
    for (std::size_t i = 0; i < namedThemes.size(); ++i)
        if (static_cast<std::size_t>(namedThemes[i].id) != i) return false;
    return true;
}
static_assert(namedThemesInOrder());

std::shared_ptr<const Feel> makeFeel(FeelKind kind)
{
    if (kind == FeelKind::neumorphic) return std::make_shared<const NeumorphicFeel>();
    return std::make_shared<const MinimalFeel>();
}

}  // namespace

Theme::Theme(Look look, std::shared_ptr<const Feel> feel) : look_(std::move(look)), feel_(std::move(feel))
{
    if (!feel_) throw std::invalid_argument("a theme needs a feel");
}

const Theme& Theme::named(ThemeId id)
{
    // Made together on first use; a local static's initialisation is
    // thread-safe, so concurrent first uses make them once.
    static const std::vector<Theme> themes = [] {
        std::vector<Theme> made;
        made.reserve(namedThemes.size());
        for (const auto& entry : namedThemes) made.emplace_back(catalogueLook(entry.look), makeFeel(entry.feel));
        return made;
    }();
    return themes.at(static_cast<std::size_t>(id));
}

std::optional<ThemeId> Theme::idNamed(std::string_view identifier)
{
    for (const auto& entry : namedThemes)
        if (entry.identifier == identifier) return entry.id;
    return std::nullopt;
}

std::string_view Theme::identifier(ThemeId id) { return namedThemes.at(static_cast<std::size_t>(id)).identifier; }

const std::vector<Theme>& Theme::allThemes()
{
    static const std::vector<Theme> themes = [] {
        std::vector<Theme> listed;
        for (const auto& entry : namedThemes)
            if (entry.id != ThemeId::tavlinNeumorphic) listed.push_back(named(entry.id));
        return listed;
    }();
    return themes;
}

}  // namespace tavlin
