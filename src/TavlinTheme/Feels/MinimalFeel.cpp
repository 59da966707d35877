#include "TavlinTheme/Feels/MinimalFeel.h"

#include "TavlinTheme/Looks/Look.h"
#include "TavlinTheme/Utilities/ColorHex.h"

namespace tavlin {

ContainerDecoration MinimalFeel::applyToContainer(const Look& look) const
{
    ContainerDecoration decoration;
    decoration.cornerRadius = cornerRadius();
    decoration.background = {{withOpacity(look.backgroundPrimary(), 0.8)}};
    decoration.outline = {{look.glassBorder()}};
    decoration.outlineWidth = borderWidth();
    return decoration;
}

ButtonDecoration MinimalFeel::applyToButton(const Look&, bool isPressed) const
{
    ButtonDecoration decoration;
    decoration.scale = isPressed ? 0.98 : 1;
    decoration.opacity = isPressed ? 0.9 : 1;
    decoration.animation = AnimationCurve::easeInOut(animationDuration());
    return decoration;
}

InteractiveDecoration MinimalFeel::applyToInteractive(const Look& look, bool isActive) const
{
    InteractiveDecoration decoration;
    decoration.foreground = isActive ? look.interactiveHover() : look.interactiveIdle();
    decoration.animation = AnimationCurve::easeInOut(animationDuration());
    return decoration;
}

}  // namespace tavlin
