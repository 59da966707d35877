#include "UI/ApplicationPalette.h"

#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QToolTip>

namespace vantrel {

ApplicationPalette::ApplicationPalette(QObject* parent)
    : QObject(parent), applicationBefore_(QApplication::palette()), toolTipsBefore_(QToolTip::palette())
{
    ThemeManager::shared().observeCurrentTheme(this, [this](const ThemeConfig&) { apply(); });
}

ApplicationPalette::~ApplicationPalette()
{
    QApplication::setPalette(applicationBefore_);
    QToolTip::setPalette(toolTipsBefore_);
}

void ApplicationPalette::apply()
{
    const QPalette themed = VTTheme::palette();
    QApplication::setPalette(themed);
    QToolTip::setPalette(themed);
    // A tip keeps the palette it was made with, also when it is shown again
    // with another text: the one open now takes the new colours too.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel")) window->setPalette(themed);
}

}  // namespace vantrel
