#pragma once

#include "TavlinTheme/Feels/Feel.h"

namespace tavlin {

// Flat: small corners, a hairline border, no shadow, glow or blur, quick
// ease-in-out motion.
class MinimalFeel final : public Feel {
public:
    double cornerRadius() const override { return 8; }
    double borderWidth() const override { return 1; }
    double shadowRadius() const override { return 0; }
    double shadowOpacity() const override { return 0; }
    double glowIntensity() const override { return 0; }
    double blurRadius() const override { return 0; }
    double animationDuration() const override { return 0.2; }
    AnimationCurve animationCurve() const override { return AnimationCurve::easeInOut(animationDuration()); }

    ContainerDecoration applyToContainer(const Look& look) const override;
    ButtonDecoration applyToButton(const Look& look, bool isPressed) const override;
    InteractiveDecoration applyToInteractive(const Look& look, bool isActive) const override;
};

}  // namespace tavlin
