#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The 62 named colours of a look, in their fixed order. The list is written
// once here and expanded where the enumeration, the accessors of Look and the
// forwarding members of Theme need it. `X` is called for every colour;
// `LOOK_ONLY` for the two that a Theme does not forward (pass X again where
// every colour is wanted).
#define TAVLIN_LOOK_COLORS(X, LOOK_ONLY) \
    X(brandPrimary)                      \
    X(brandSecondary)                    \
    X(brandTertiary)                     \
    X(brandQuaternary)                   \
    X(brandQuinary)                      \
    X(stateSuccess)                      \
    X(stateWarning)                      \
    X(stateError)                        \
    X(stateInfo)                         \
    X(stateLink)                         \
    X(backgroundPrimary)                 \
    X(backgroundSecondary)               \
    X(backgroundTertiary)                \
    X(surfacePrimary)                    \
    X(surfaceSecondary)                  \
    X(surfaceTertiary)                   \
    X(surface)                           \
    X(surfacePressed)                    \
    X(surfaceElevated)                   \
    X(surfaceDeep)                       \
    X(surfaceRaised)                     \
    X(textPrimary)                       \
    X(textSecondary)                     \
    X(textTertiary)                      \
    X(textDisabled)                      \
    LOOK_ONLY(textAccent)                \
    LOOK_ONLY(textHighlight)             \
    X(glassOverlay)                      \
    X(glassBorder)                       \
    X(glassBackground)                   \
    X(glowPrimary)                       \
    X(glowSecondary)                     \
    X(glowAccent)                        \
    X(neutralDivider)                    \
    X(neutralBorder)                     \
    X(shadowDark)                        \
    X(shadowLight)                       \
    X(shadowMedium)                      \
    X(shadowDeep)                        \
    X(interactiveIdle)                   \
    X(interactiveHover)                  \
    X(interactivePressed)                \
    X(interactiveDisabled)               \
    X(interactiveActive)                 \
    X(interactiveFocus)                  \
    X(accent)                            \
    X(accentSecondary)                   \
    X(accentTertiary)                    \
    X(knobPrimary)                       \
    X(knobSecondary)                     \
    X(sliderTrack)                       \
    X(sliderThumb)                       \
    X(buttonPrimary)                     \
    X(buttonSecondary)                   \
    X(padActive)                         \
    X(padInactive)                       \
    X(neutralHighlight)                  \
    X(subtleAccent)                      \
    X(stateSpecial)                      \
    X(paleGreenAccent)                   \
    X(panelBackground)                   \
    X(controlBackground)

namespace tavlin {

#define TAVLIN_LOOK_COLOR_ENUMERATOR(name) name,
enum class LookColor : std::uint8_t { TAVLIN_LOOK_COLORS(TAVLIN_LOOK_COLOR_ENUMERATOR, TAVLIN_LOOK_COLOR_ENUMERATOR) };
#undef TAVLIN_LOOK_COLOR_ENUMERATOR

inline constexpr std::size_t lookColorCount = static_cast<std::size_t>(LookColor::controlBackground) + 1;
static_assert(lookColorCount == 62);

constexpr std::size_t indexOf(LookColor color) { return static_cast<std::size_t>(color); }

// The colour's name as the look spells it ("brandPrimary").
std::string_view lookColorName(LookColor color);

}  // namespace tavlin
