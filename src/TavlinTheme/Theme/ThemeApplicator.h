#pragma once

#include "TavlinTheme/Theme/Theme.h"

#include <utility>

namespace tavlin {

// Hands a theme's look and feel, and a few of its text and border colours,
// to the views that style themselves with it.
class ThemeApplicator {
public:
    explicit ThemeApplicator(Theme theme) : theme_(std::move(theme)) {}

    const Theme& theme() const { return theme_; }
    const Look& dynamicColors() const { return theme_.look(); }
    const Feel& dynamicFeel() const { return theme_.feel(); }

    // The look's colours as they are; the names keep the places where a view
    // takes them at their own opacity.
    QColor textSecondaryWithOpacity() const { return theme_.look().textSecondary(); }
    QColor textTertiaryWithOpacity() const { return theme_.look().textTertiary(); }
    QColor textDisabledWithOpacity() const { return theme_.look().textDisabled(); }
    QColor glassBorderWithOpacity() const { return theme_.look().glassBorder(); }
    QColor interactiveIdleWithOpacity() const { return theme_.look().interactiveIdle(); }

private:
    Theme theme_;
};

}  // namespace tavlin
