#pragma once

#include "TavlinTheme/Feels/AnimationCurve.h"
#include "TavlinTheme/Utilities/DiagonalFill.h"

#include <QColor>
#include <QList>
#include <QPointF>

#include <optional>

namespace tavlin {

// What a feel does to a piece of content, as values that a painter carries
// out. A default-made decoration leaves the content as it is.

struct FeelShadow {
    QColor color;
    double radius = 0;
    QPointF offset;

    friend bool operator==(const FeelShadow&, const FeelShadow&) = default;
};

// A rounded rectangle of the content's size: filled behind the content
// (casting its shadows) and outlined over it.
struct ContainerDecoration {
    double cornerRadius = 0;
    DiagonalFill background;
    QList<FeelShadow> backgroundShadows;
    DiagonalFill outline;
    double outlineWidth = 0;

    friend bool operator==(const ContainerDecoration&, const ContainerDecoration&) = default;
};

// A rounded, blurred wash laid over a button.
struct ButtonWash {
    double cornerRadius = 0;
    QColor fill;
    double blurRadius = 0;

    friend bool operator==(const ButtonWash&, const ButtonWash&) = default;
};

struct ButtonDecoration {
    double scale = 1;       // about the content's centre
    double opacity = 1;
    double brightness = 0;  // added to every component, -1...1
    std::optional<ButtonWash> wash;
    std::optional<AnimationCurve> animation;  // when the pressed state changes

    friend bool operator==(const ButtonDecoration&, const ButtonDecoration&) = default;
};

struct InteractiveDecoration {
    std::optional<QColor> foreground;
    std::optional<FeelShadow> shadow;
    std::optional<AnimationCurve> animation;  // when the active state changes

    friend bool operator==(const InteractiveDecoration&, const InteractiveDecoration&) = default;
};

}  // namespace tavlin
