#include "TavlinTheme/Feels/NeumorphicFeel.h"

#include "TavlinTheme/Looks/Look.h"
#include "TavlinTheme/Utilities/ColorHex.h"

namespace tavlin {

ContainerDecoration NeumorphicFeel::applyToContainer(const Look& look) const
{
    ContainerDecoration decoration;
    decoration.cornerRadius = cornerRadius();
    decoration.background = {{withOpacity(look.surfacePrimary(), 0.9), withOpacity(look.surfaceSecondary(), 0.7)}};
    decoration.backgroundShadows = {
        {withOpacity(look.backgroundPrimary(), shadowOpacity()), shadowRadius(), QPointF(-5, -5)},
        {withOpacity(look.backgroundSecondary(), shadowOpacity()), shadowRadius(), QPointF(5, 5)},
    };
    decoration.outline = {{withOpacity(look.glassBorder(), 0.6), withOpacity(look.glassBorder(), 0.2)}};
    // The outline is a hairline even though the feel has no border width.
    decoration.outlineWidth = 1;
    return decoration;
}

ButtonDecoration NeumorphicFeel::applyToButton(const Look& look, bool isPressed) const
{
    ButtonDecoration decoration;
    decoration.scale = isPressed ? 0.95 : 1;
    decoration.brightness = isPressed ? -0.05 : 0;
    decoration.wash = ButtonWash{cornerRadius() * 0.5,
                                 isPressed ? withOpacity(look.glowPrimary(), glowIntensity() * 0.3) : QColor(Qt::transparent),
                                 blurRadius()};
    decoration.animation = animationCurve();
    return decoration;
}

InteractiveDecoration NeumorphicFeel::applyToInteractive(const Look& look, bool isActive) const
{
    InteractiveDecoration decoration;
    decoration.foreground = isActive ? look.interactiveHover() : look.interactiveIdle();
    decoration.shadow = isActive ? FeelShadow{look.glowPrimary(), 8, QPointF(0, 0)}
                                 : FeelShadow{QColor(Qt::transparent), 0, QPointF(0, 0)};
    decoration.animation = animationCurve();
    return decoration;
}

}  // namespace tavlin
