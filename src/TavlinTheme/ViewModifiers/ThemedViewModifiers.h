#pragma once

#include "TavlinTheme/Feels/FeelDecoration.h"
#include "TavlinTheme/Theme/Theme.h"

#include <QColor>

class QPainter;
class QRectF;
class QWidget;

namespace tavlin {

// Six ready-made ways to style a widget from the theme of its environment
// (ThemeEnvironment): three hand it to the theme's feel (container, button,
// interactive element), three colour it from the theme's look (surface, text,
// accent). The colour and decoration functions are the rules; the widget
// functions apply them.

namespace ThemedSurface {
enum class SurfaceStyle { primary, secondary, elevated, pressed };
// primary `surface`, secondary `surfaceSecondary`, elevated `surfaceElevated`,
// pressed `surfacePressed`.
QColor background(const Theme& theme, SurfaceStyle style);
// `textPrimary`, whatever the style.
QColor foreground(const Theme& theme);
}  // namespace ThemedSurface

namespace ThemedText {
enum class TextStyle { primary, secondary, tertiary, disabled };
QColor foreground(const Theme& theme, TextStyle style);
}  // namespace ThemedText

namespace ThemedAccent {
// `accent` when primary, else `accentSecondary`.
QColor foreground(const Theme& theme, bool isPrimary);
}  // namespace ThemedAccent

// The feel's decorations of the theme's look.
ContainerDecoration themedContainerDecoration(const Theme& theme);
ButtonDecoration themedButtonDecoration(const Theme& theme, bool isPressed);
InteractiveDecoration themedInteractiveDecoration(const Theme& theme, bool isActive);

// Paints a container decoration behind content that fills `rect`.
void paintContainer(QPainter& painter, const QRectF& rect, const ContainerDecoration& decoration);
// Paints a button's wash over content that fills `rect` (nothing without one).
void paintButtonWash(QPainter& painter, const QRectF& rect, const ButtonDecoration& decoration);

// The shorthands on widgets. Container and button paint behind the widget's
// own content on every repaint; the others set its palette.
void themedContainer(QWidget* widget);
void themedButton(QWidget* widget, bool isPressed);
void themedInteractive(QWidget* widget, bool isActive);
void themedSurface(QWidget* widget, ThemedSurface::SurfaceStyle style);
void themedText(QWidget* widget, ThemedText::TextStyle style);
void themedAccent(QWidget* widget, bool isPrimary);

}  // namespace tavlin
