#include "TavlinTheme/ViewModifiers/ThemeEnvironment.h"

#include <QObject>
#include <QWidget>

namespace tavlin {

namespace {

// Carries a theme as a child of the widget that sets it.
class ThemeHolder : public QObject {
public:
    ThemeHolder(Theme theme, QObject* parent) : QObject(parent), theme(std::move(theme)) {}
    Theme theme;
};

ThemeHolder* holderOf(const QWidget* widget)
{
    for (QObject* child : widget->children())
        if (auto* holder = dynamic_cast<ThemeHolder*>(child)) return holder;
    return nullptr;
}

}  // namespace

void ThemeEnvironment::setTheme(QWidget* widget, const Theme& theme)
{
    if (ThemeHolder* holder = holderOf(widget))
        holder->theme = theme;
    else
        new ThemeHolder(theme, widget);
    widget->update();
}

void ThemeEnvironment::setVariant(QWidget* widget, TavlinVariant variant)
{
    setTheme(widget, themeForVariant(variant));
}

Theme ThemeEnvironment::theme(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const ThemeHolder* holder = holderOf(w)) return holder->theme;
    return Theme::tavlin();
}

}  // namespace tavlin
