#include "UI/Welcome/WelcomeSheet.h"

#include "Infrastructure/AppStorageKeys.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/Welcome/WelcomeSplashView.h"

#include <QSettings>

namespace vantrel {

bool WelcomeSheet::isDue(QSettings& userDefaults)
{
    return !userDefaults.value(AppStorageKeys::hasSeenWelcome, false).toBool();
}

SheetOverlay* WelcomeSheet::present(QWidget* host, QSettings& userDefaults)
{
    auto* card = new WelcomeSplashView(userDefaults);
    auto* sheet = new SheetOverlay(card, host);
    card->setFocus();
    QObject::connect(card, &WelcomeSplashView::presentedChanged, sheet, [sheet](bool presented) {
        if (!presented) sheet->dismiss();
    });
    QObject::connect(sheet, &SheetOverlay::cancelRequested, sheet, &SheetOverlay::dismiss);
    return sheet;
}

}  // namespace vantrel
