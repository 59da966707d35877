#include "TavlinTheme/ViewModifiers/ThemeEnvironment.h"

#include <optional>

namespace tavlin {

namespace {

// Carries the values a widget sets, as a child of that widget.
class EnvironmentHolder : public QObject {
public:
    explicit EnvironmentHolder(QObject* parent) : QObject(parent) {}
    std::optional<Theme> theme;
    std::optional<ThemeApplicator> applicator;
    std::optional<TavlinRenderActivity> activity;
};

EnvironmentHolder* holderOf(const QWidget* widget)
{
    for (QObject* child : widget->children())
        if (auto* holder = dynamic_cast<EnvironmentHolder*>(child)) return holder;
    return nullptr;
}

EnvironmentHolder& ensureHolder(QWidget* widget)
{
    if (EnvironmentHolder* holder = holderOf(widget)) return *holder;
    return *new EnvironmentHolder(widget);
}

// The value set nearest above (or on) the widget.
template <class T>
std::optional<T> nearest(const QWidget* widget, std::optional<T> EnvironmentHolder::*value)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const EnvironmentHolder* holder = holderOf(w); holder && holder->*value) return holder->*value;
    return std::nullopt;
}

}  // namespace

void ThemeEnvironment::setTheme(QWidget* widget, const Theme& theme)
{
    ensureHolder(widget).theme = theme;
    widget->update();
}

void ThemeEnvironment::setVariant(QWidget* widget, TavlinVariant variant)
{
    setTheme(widget, themeForVariant(variant));
}

Theme ThemeEnvironment::theme(const QWidget* widget)
{
    if (auto found = nearest(widget, &EnvironmentHolder::theme)) return std::move(*found);
    return Theme::tavlin();
}

void ThemeEnvironment::setThemeApplicator(QWidget* widget, const ThemeApplicator& applicator)
{
    ensureHolder(widget).applicator = applicator;
    widget->update();
}

ThemeApplicator ThemeEnvironment::themeApplicator(const QWidget* widget)
{
    if (auto found = nearest(widget, &EnvironmentHolder::applicator)) return std::move(*found);
    static const ThemeApplicator fallback(Theme::tavlin());  // made once
    return fallback;
}

void ThemeEnvironment::setTavlinRenderActivity(QWidget* widget, TavlinRenderActivity activity)
{
    EnvironmentHolder& holder = ensureHolder(widget);
    if (holder.activity == activity) return;
    holder.activity = activity;
    widget->update();
}

void ThemeEnvironment::tavlinRenderActivity(QWidget* widget, bool isCanvasNavigating)
{
    setTavlinRenderActivity(widget, TavlinRenderActivity{isCanvasNavigating});
}

TavlinRenderActivity ThemeEnvironment::tavlinRenderActivity(const QWidget* widget)
{
    return nearest(widget, &EnvironmentHolder::activity).value_or(TavlinRenderActivity{});
}

}  // namespace tavlin
