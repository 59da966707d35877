#include "UI/ThemeObserver.h"

#include "UI/Theme/ThemeManager.h"

#include <QWidget>

namespace vantrel {

void observeTheme(QWidget* widget, std::function<void()> restyle)
{
    QObject::connect(&ThemeManager::shared(), &ThemeManager::currentThemeChanged, widget,
                     [widget, restyle = std::move(restyle)] {
                         if (restyle) restyle();
                         widget->update();
                         for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
                     });
}

}  // namespace vantrel
