#include "TavlinTheme/Looks/CanvasBackdropStyle.h"

namespace tavlin {

namespace {

struct StyleText {
    CanvasBackdropStyle style;
    std::string_view rawValue;
    std::string_view title;
};

constexpr std::array<StyleText, 3> styleTexts{{
    {CanvasBackdropStyle::themeSoftGradient, "themeSoftGradient", "Theme Gradient"},
    {CanvasBackdropStyle::solid, "solid", "Solid"},
    {CanvasBackdropStyle::customGradient, "customGradient", "Custom Gradient"},
}};

const StyleText& textOf(CanvasBackdropStyle style)
{
    for (const auto& entry : styleTexts)
        if (entry.style == style) return entry;
    return styleTexts.front();
}

}  // namespace

std::string_view rawValue(CanvasBackdropStyle style) { return textOf(style).rawValue; }

std::string_view title(CanvasBackdropStyle style) { return textOf(style).title; }

std::optional<CanvasBackdropStyle> canvasBackdropStyleFromRawValue(std::string_view text)
{
    for (const auto& entry : styleTexts)
        if (entry.rawValue == text) return entry.style;
    return std::nullopt;
}

}  // namespace tavlin
