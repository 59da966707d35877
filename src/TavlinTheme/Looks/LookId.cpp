#include "TavlinTheme/Looks/LookId.h"

namespace tavlin {

namespace {

constexpr std::array<std::string_view, lookCount> typeNames{
    "TavlinLook",           "ArcticIceLook",         "AuroraLook",         "CherryBlossomLook",
    "CloudDreamLook",       "CosmicLook",            "CrimsonCryptLook",   "CrystalFormationLook",
    "DarkProLook",          "DeepOceanLook",         "DuneDesertLook",     "EmeraldPalaceLook",
    "ForestLook",           "GoldenHourLook",        "LiquidGoldLook",     "MagmaFireLook",
    "MapleFireLook",        "MidnightBlueLook",      "MoltenCopperLook",   "MonochromeLook",
    "NeonCyberpunkLook",    "NeonLook",              "OceanLook",          "OldParchmentLook",
    "PeachyCreamLook",      "QuasarLook",            "RetroLook",          "RoyalPurpleLook",
    "SageGreenLook",        "SimpleBlueOrangeLook",  "SimpleGreenPurpleLook", "SimpleMonoLook",
    "SoftPinkLook",         "StormSurgeLook",        "SunriseBurstLook",   "SunsetLook",
    "UserCustomLook",       "VelvetCurtainLook",
};

}  // namespace

std::array<LookId, lookCount> allLookIds()
{
    std::array<LookId, lookCount> ids{};
    for (std::size_t i = 0; i < lookCount; ++i) ids[i] = static_cast<LookId>(i);
    return ids;
}

std::string_view lookTypeName(LookId id)
{
    const auto index = static_cast<std::size_t>(id);
    return index < typeNames.size() ? typeNames[index] : std::string_view();
}

bool isDerivedPalette(LookId id)
{
    return id == LookId::simpleBlueOrange || id == LookId::simpleGreenPurple || id == LookId::simpleMono;
}

}  // namespace tavlin
