#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavlin {

// The looks of the catalogue, the default look first, then by name.
enum class LookId : std::uint8_t {
    tavlin,
    arcticIce,
    aurora,
    cherryBlossom,
    cloudDream,
    cosmic,
    crimsonCrypt,
    crystalFormation,
    darkPro,
    deepOcean,
    duneDesert,
    emeraldPalace,
    forest,
    goldenHour,
    liquidGold,
    magmaFire,
    mapleFire,
    midnightBlue,
    moltenCopper,
    monochrome,
    neonCyberpunk,
    neon,
    ocean,
    oldParchment,
    peachyCream,
    quasar,
    retro,
    royalPurple,
    sageGreen,
    simpleBlueOrange,
    simpleGreenPurple,
    simpleMono,
    softPink,
    stormSurge,
    sunriseBurst,
    sunset,
    userCustom,
    velvetCurtain,
};

inline constexpr std::size_t lookCount = static_cast<std::size_t>(LookId::velvetCurtain) + 1;

// Every look, in the order above.
std::array<LookId, lookCount> allLookIds();

// The look's type name ("TavlinLook").
std::string_view lookTypeName(LookId id);

// Whether the look works out its colours from a few base colours rather than
// from a fixed palette.
bool isDerivedPalette(LookId id);

}  // namespace tavlin
