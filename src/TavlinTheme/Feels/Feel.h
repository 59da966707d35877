#pragma once

#include "TavlinTheme/Feels/AnimationCurve.h"
#include "TavlinTheme/Feels/FeelDecoration.h"

namespace tavlin {

class Look;

// The form side of a theme: corner radius, border, shadow, glow, blur and
// motion, and how containers, buttons and interactive elements are styled
// with a look's colours. The styling operations are virtual so that a feel
// held inside a theme styles in its own way; a feel that does not supply one
// leaves the content unchanged.
class Feel {
public:
    virtual ~Feel() = default;

    virtual double cornerRadius() const = 0;   // points
    virtual double borderWidth() const = 0;    // points
    virtual double shadowRadius() const = 0;   // points
    virtual double shadowOpacity() const = 0;  // opacity factor
    virtual double glowIntensity() const = 0;
    virtual double blurRadius() const = 0;     // points
    virtual double animationDuration() const = 0;  // seconds
    virtual AnimationCurve animationCurve() const = 0;

    virtual ContainerDecoration applyToContainer(const Look& look) const;
    virtual ButtonDecoration applyToButton(const Look& look, bool isPressed) const;
    virtual InteractiveDecoration applyToInteractive(const Look& look, bool isActive) const;
};

}  // namespace tavlin
