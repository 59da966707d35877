#pragma once

#include "TavlinTheme/Theme/TavlinOnChange.h"
#include "TavlinTheme/Theme/TavlinRenderActivity.h"
#include "TavlinTheme/Theme/TavlinVariant.h"
#include "TavlinTheme/Theme/Theme.h"
#include "TavlinTheme/Theme/ThemeApplicator.h"

#include <QObject>
#include <QWidget>

namespace tavlin {

// The values a widget hands down to everything beneath it: the theme, the
// theme applicator and the render activity. Each is set on a widget and
// found by walking up from any descendant to the nearest widget that sets
// it; each has its default where none does.
namespace ThemeEnvironment {

// Default Theme::tavlin().
void setTheme(QWidget* widget, const Theme& theme);
// The variant switch: minimal, enhanced or neumorphic for the widgets beneath.
void setVariant(QWidget* widget, TavlinVariant variant);
Theme theme(const QWidget* widget);

// Default: an applicator of Theme::tavlin().
void setThemeApplicator(QWidget* widget, const ThemeApplicator& applicator);
ThemeApplicator themeApplicator(const QWidget* widget);

// Default: not navigating.
void setTavlinRenderActivity(QWidget* widget, TavlinRenderActivity activity);
// The shorthand: whether the canvas at or above `widget` is being navigated.
void tavlinRenderActivity(QWidget* widget, bool isCanvasNavigating);
TavlinRenderActivity tavlinRenderActivity(const QWidget* widget);

}  // namespace ThemeEnvironment

namespace detail {
template <class T>
class OnChangeHolder : public QObject {
public:
    OnChangeHolder(QObject* parent, T value, typename TavlinOnChangeModifier<T>::Action action)
        : QObject(parent), modifier(std::move(value), std::move(action))
    {
    }
    TavlinOnChangeModifier<T> modifier;
};
}  // namespace detail

// The on-change shorthand on widgets, called wherever the widget takes its
// current state: the first call records `value`; every later call with a
// different value calls `perform` with it. One watched value of each type
// per widget.
template <class T>
void tavlinOnChange(QWidget* widget, const T& value, typename TavlinOnChangeModifier<T>::Action perform)
{
    for (QObject* child : widget->children())
        if (auto* holder = dynamic_cast<detail::OnChangeHolder<T>*>(child)) {
            holder->modifier.setAction(std::move(perform));
            holder->modifier.observe(value);
            return;
        }
    new detail::OnChangeHolder<T>(widget, value, std::move(perform));
}

}  // namespace tavlin
