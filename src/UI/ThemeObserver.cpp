#include "UI/ThemeObserver.h"

#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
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
    // On the bars themselves: a style sheet on the area would also take over
    // the palettes of everything inside it.
    const auto restyle = [area] {
        const QString sheet =
            QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                           "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 24px; }"
                           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                .arg(VTTheme::borderSubtle().name(QColor::HexArgb));
        area->verticalScrollBar()->setStyleSheet(sheet);
    };
    restyle();
    observeTheme(area, restyle);
}

}  // namespace vantrel
