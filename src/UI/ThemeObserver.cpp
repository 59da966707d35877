#include "UI/ThemeObserver.h"

#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QAbstractScrollArea>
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

void themeScrollBars(QAbstractScrollArea* area)
{
    const auto restyle = [area] {
        area->setStyleSheet(
            QStringLiteral("QScrollArea { background: transparent; }"
                           "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                           "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 24px; }"
                           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                .arg(VTTheme::borderSubtle().name(QColor::HexArgb)));
    };
    restyle();
    observeTheme(area, restyle);
}

}  // namespace vantrel
