#pragma once

#include "TavlinTheme/Feels/Feel.h"
#include "TavlinTheme/Looks/Look.h"
#include "TavlinTheme/Theme/ThemeId.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tavlin {

// A look paired with a feel. Themes are immutable values; copying one shares
// its feel, which is immutable too.
class Theme {
public:
    // A null feel is a programming error (std::invalid_argument).
    Theme(Look look, std::shared_ptr<const Feel> feel);

    const Look& look() const { return look_; }
    const Feel& feel() const { return *feel_; }

    // The look's colours, apart from textAccent and textHighlight.
#define TAVLIN_THEME_COLOR(name) \
    QColor name() const { return look_.name(); }
#define TAVLIN_THEME_SKIP(name)
    TAVLIN_LOOK_COLORS(TAVLIN_THEME_COLOR, TAVLIN_THEME_SKIP)
#undef TAVLIN_THEME_COLOR
#undef TAVLIN_THEME_SKIP

    // The named themes, each made once on first use.
    static const Theme& named(ThemeId id);
    // The named theme whose identifier is exactly `identifier` ("darkPro"),
    // or none.
    static std::optional<ThemeId> idNamed(std::string_view identifier);
    static std::string_view identifier(ThemeId id);
    // The named themes a user picks from: every one but tavlinNeumorphic, in
    // declaration order.
    static const std::vector<Theme>& allThemes();

    static const Theme& tavlin() { return named(ThemeId::tavlin); }
    static const Theme& userCustom() { return named(ThemeId::userCustom); }
    static const Theme& darkPro() { return named(ThemeId::darkPro); }
    static const Theme& ocean() { return named(ThemeId::ocean); }
    static const Theme& sunset() { return named(ThemeId::sunset); }
    static const Theme& forest() { return named(ThemeId::forest); }
    static const Theme& neon() { return named(ThemeId::neon); }
    static const Theme& retro() { return named(ThemeId::retro); }
    static const Theme& monochrome() { return named(ThemeId::monochrome); }
    static const Theme& cosmic() { return named(ThemeId::cosmic); }
    static const Theme& duneDesert() { return named(ThemeId::duneDesert); }
    static const Theme& arcticIce() { return named(ThemeId::arcticIce); }
    static const Theme& magmaFire() { return named(ThemeId::magmaFire); }
    static const Theme& softPink() { return named(ThemeId::softPink); }
    static const Theme& sageGreen() { return named(ThemeId::sageGreen); }
    static const Theme& midnightBlue() { return named(ThemeId::midnightBlue); }
    static const Theme& goldenHour() { return named(ThemeId::goldenHour); }
    static const Theme& royalPurple() { return named(ThemeId::royalPurple); }
    static const Theme& aurora() { return named(ThemeId::aurora); }
    static const Theme& cherryBlossom() { return named(ThemeId::cherryBlossom); }
    static const Theme& cloudDream() { return named(ThemeId::cloudDream); }
    static const Theme& deepOcean() { return named(ThemeId::deepOcean); }
    static const Theme& neonCyberpunk() { return named(ThemeId::neonCyberpunk); }
    static const Theme& peachyCream() { return named(ThemeId::peachyCream); }
    static const Theme& simpleMono() { return named(ThemeId::simpleMono); }
    static const Theme& simpleBlueOrange() { return named(ThemeId::simpleBlueOrange); }
    static const Theme& simpleGreenPurple() { return named(ThemeId::simpleGreenPurple); }
    static const Theme& liquidGold() { return named(ThemeId::liquidGold); }
    static const Theme& stormSurge() { return named(ThemeId::stormSurge); }
    static const Theme& sunriseBurst() { return named(ThemeId::sunriseBurst); }
    static const Theme& quasar() { return named(ThemeId::quasar); }
    static const Theme& mapleFire() { return named(ThemeId::mapleFire); }
    static const Theme& tavlinNeumorphic() { return named(ThemeId::tavlinNeumorphic); }

private:
    Look look_;
    std::shared_ptr<const Feel> feel_;
};

}  // namespace tavlin
