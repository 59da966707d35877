#pragma once

#include <cstdint>

namespace tavlin {

// The library's named themes, in the order they are declared. Each name is
// also the theme's identifier text (see Theme::named).
enum class ThemeId : std::uint8_t {
    tavlin,
    userCustom,
    darkPro,
    ocean,
    sunset,
    forest,
    neon,
    retro,
    monochrome,
    cosmic,
    duneDesert,
    arcticIce,
    magmaFire,
    softPink,
    sageGreen,
    midnightBlue,
    goldenHour,
    royalPurple,
    aurora,
    cherryBlossom,
    cloudDream,
    deepOcean,
    neonCyberpunk,
    peachyCream,
    simpleMono,
    simpleBlueOrange,
    simpleGreenPurple,
    liquidGold,
    stormSurge,
    sunriseBurst,
    quasar,
    mapleFire,
    tavlinNeumorphic,
};

inline constexpr std::size_t namedThemeCount = static_cast<std::size_t>(ThemeId::tavlinNeumorphic) + 1;

}  // namespace tavlin
