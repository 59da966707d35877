#include "UI/Canvas/CanvasLook.h"

#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"


#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

double unit(double value) { return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0; }

QColor colour(const ThemeConfig::ColorSet::ColorRGB& c)
{
    return QColor::fromRgbF(static_cast<float>(unit(c.red)), static_cast<float>(unit(c.green)),
                            static_cast<float>(unit(c.blue)), static_cast<float>(unit(c.opacity)));
}


}  // namespace

CanvasLook CanvasLook::fromTheme(const ThemeConfig& theme)
{
    const auto& c = theme.colors;
    CanvasLook look;
    look.background = colour(c.background);
    look.panel = colour(c.panel);
    look.panelSoft = colour(c.panelSoft);
    look.accent = colour(c.accent);
    look.accentSoft = colour(c.accentSoft);
    look.textMain = colour(c.textMain);
    look.textMuted = colour(c.textMuted);
    look.borderSubtle = colour(c.borderSubtle);
    look.success = colour(c.success);
    look.error = colour(c.error);
    look.disabled = colour(c.disabled);
    look.effects = theme.effects;

    static const QFont summary = VTTheme::systemFont(11, QFont::Normal);
    static const QFont pill = VTTheme::systemFont(9, QFont::Bold);
    static const QFont icon = [] {
        QFont f = VTTheme::systemFont(16, QFont::Normal);
        // Emoji come from the colour emoji font wherever the system font has none.
        f.setFamilies({f.family(), QStringLiteral("Noto Color Emoji")});
        return f;
    }();
    look.fontBody = VTTheme::fontBody();
    look.summaryFont = summary;
    look.pillFont = pill;
    look.iconFont = icon;
    return look;
}

CanvasLook CanvasLook::current()
{
    CanvasLook look = fromTheme(ThemeManager::shared().currentTheme());
    look.background = VTTheme::bg();
    look.panel = VTTheme::panel();
    look.panelSoft = VTTheme::panelSoft();
    look.accent = VTTheme::accent();
    look.accentSoft = VTTheme::accentSoft();
    look.textMain = VTTheme::textMain();
    look.textMuted = VTTheme::textMuted();
    look.borderSubtle = VTTheme::borderSubtle();
    look.success = VTTheme::success();
    look.error = VTTheme::error();
    look.disabled = VTTheme::disabled();
    return look;
}

QFont CanvasLook::labelFont(double pointSize) const
{
    QFont font = fontBody;
    const double size = std::isfinite(pointSize) ? std::clamp(pointSize, 1.0, 400.0) : 16.0;
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setWeight(QFont::DemiBold);
    return font;
}

QColor CanvasLook::faded(const QColor& colour, double opacity) { return VTTheme::withOpacity(colour, unit(opacity)); }

}  // namespace vantrel
