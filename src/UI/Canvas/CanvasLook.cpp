#include "UI/Canvas/CanvasLook.h"

#include "UI/Theme/ThemeManager.h"

#include <QFontDatabase>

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

// Sizes are in canvas points, so fonts are sized in pixels: the card's
// geometry is fixed in the same unit.
QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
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

    static const QFont body = systemFont(13, QFont::Normal);
    static const QFont summary = systemFont(11, QFont::Normal);
    static const QFont pill = systemFont(9, QFont::Bold);
    static const QFont icon = [] {
        QFont f = systemFont(16, QFont::Normal);
        // Emoji come from the colour emoji font wherever the system font has none.
        f.setFamilies({f.family(), QStringLiteral("Noto Color Emoji")});
        return f;
    }();
    look.fontBody = body;
    look.summaryFont = summary;
    look.pillFont = pill;
    look.iconFont = icon;
    return look;
}

CanvasLook CanvasLook::current() { return fromTheme(ThemeManager::shared().currentTheme()); }

QFont CanvasLook::labelFont(double pointSize) const
{
    QFont font = fontBody;
    const double size = std::isfinite(pointSize) ? std::clamp(pointSize, 1.0, 400.0) : 16.0;
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setWeight(QFont::DemiBold);
    return font;
}

QColor CanvasLook::faded(const QColor& colour, double opacity)
{
    QColor out = colour;
    out.setAlphaF(static_cast<float>(colour.alphaF() * unit(opacity)));
    return out;
}

}  // namespace vantrel
