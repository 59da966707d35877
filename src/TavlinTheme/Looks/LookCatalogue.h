#pragma once

#include "TavlinTheme/Looks/Look.h"
#include "TavlinTheme/Looks/LookId.h"

namespace tavlin {

// The catalogue's look of that id. Each look's colours are worked out once.
const Look& catalogueLook(LookId id);

// A catalogue look as a type of its own: `TavlinLook()` is the default look.
// These add nothing to Look; they only name the catalogue's rows.
template <LookId Id>
class CatalogueLook : public Look {
public:
    CatalogueLook() : Look(catalogueLook(Id)) {}
};

using TavlinLook = CatalogueLook<LookId::tavlin>;
using ArcticIceLook = CatalogueLook<LookId::arcticIce>;
using AuroraLook = CatalogueLook<LookId::aurora>;
using CherryBlossomLook = CatalogueLook<LookId::cherryBlossom>;
using CloudDreamLook = CatalogueLook<LookId::cloudDream>;
using CosmicLook = CatalogueLook<LookId::cosmic>;
using CrimsonCryptLook = CatalogueLook<LookId::crimsonCrypt>;
using CrystalFormationLook = CatalogueLook<LookId::crystalFormation>;
using DarkProLook = CatalogueLook<LookId::darkPro>;
using DeepOceanLook = CatalogueLook<LookId::deepOcean>;
using DuneDesertLook = CatalogueLook<LookId::duneDesert>;
using EmeraldPalaceLook = CatalogueLook<LookId::emeraldPalace>;
using ForestLook = CatalogueLook<LookId::forest>;
using GoldenHourLook = CatalogueLook<LookId::goldenHour>;
using LiquidGoldLook = CatalogueLook<LookId::liquidGold>;
using MagmaFireLook = CatalogueLook<LookId::magmaFire>;
using MapleFireLook = CatalogueLook<LookId::mapleFire>;
using MidnightBlueLook = CatalogueLook<LookId::midnightBlue>;
using MoltenCopperLook = CatalogueLook<LookId::moltenCopper>;
using MonochromeLook = CatalogueLook<LookId::monochrome>;
using NeonCyberpunkLook = CatalogueLook<LookId::neonCyberpunk>;
using NeonLook = CatalogueLook<LookId::neon>;
using OceanLook = CatalogueLook<LookId::ocean>;
using OldParchmentLook = CatalogueLook<LookId::oldParchment>;
using PeachyCreamLook = CatalogueLook<LookId::peachyCream>;
using QuasarLook = CatalogueLook<LookId::quasar>;
using RetroLook = CatalogueLook<LookId::retro>;
using RoyalPurpleLook = CatalogueLook<LookId::royalPurple>;
using SageGreenLook = CatalogueLook<LookId::sageGreen>;
using SimpleBlueOrangeLook = CatalogueLook<LookId::simpleBlueOrange>;
using SimpleGreenPurpleLook = CatalogueLook<LookId::simpleGreenPurple>;
using SimpleMonoLook = CatalogueLook<LookId::simpleMono>;
using SoftPinkLook = CatalogueLook<LookId::softPink>;
using StormSurgeLook = CatalogueLook<LookId::stormSurge>;
using SunriseBurstLook = CatalogueLook<LookId::sunriseBurst>;
using SunsetLook = CatalogueLook<LookId::sunset>;
using UserCustomLook = CatalogueLook<LookId::userCustom>;
using VelvetCurtainLook = CatalogueLook<LookId::velvetCurtain>;

}  // namespace tavlin
