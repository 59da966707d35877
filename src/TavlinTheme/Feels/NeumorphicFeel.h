#pragma once

#include "TavlinTheme/Feels/Feel.h"

namespace tavlin {

// Soft and raised: large corners, two-sided shadows, a glow on pressed and
// active elements, springy motion.
class NeumorphicFeel final : public Feel {
public:
    double cornerRadius() const override { return 16; }
    double borderWidth() const override { return 0; }
    double shadowRadius() const override { return 15; }
    double shadowOpacity() const override { return 0.3; }
    double glowIntensity() const override { return 0.6; }
    double blurRadius() const override { return 10; }
    double animationDuration() const override { return 0.35; }
    AnimationCurve animationCurve() const override { return AnimationCurve::spring(0.4, 0.7, 0); }

    ContainerDecoration applyToContainer(const Look& look) const override;
    ButtonDecoration applyToButton(const Look& look, bool isPressed) const override;
    InteractiveDecoration applyToInteractive(const Look& look, bool isActive) const override;
};

}  // namespace tavlin
