#include "UI/ThemedDivider.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPalette>
#include <QWidget>

namespace vantrel {

QWidget* themedDivider()
{
    auto* line = new QWidget;
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    auto restyle = [line] {
        QPalette p = line->palette();
        p.setColor(QPalette::Window, VTTheme::borderSubtle());
        line->setPalette(p);
    };
    restyle();
    observeTheme(line, restyle);
    return line;
}

}  // namespace vantrel
