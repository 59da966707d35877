#pragma once

class QSettings;
class QWidget;

namespace vantrel {

class SheetOverlay;

// Hosts the welcome card in a sheet over a main window at start, until
// "Get Started" was pressed with "Don't show again" on (the user defaults'
// "VantrelHasSeenWelcomeSplash"). "Get Started" closes the sheet; Escape
// closes it too but stores nothing, so the card comes back at the next start.
namespace WelcomeSheet {

// Whether the card is due at this start.
bool isDue(QSettings& userDefaults);
// Shows the card over `host`, with the keyboard on "Get Started"; the sheet
// deletes itself once closed.
SheetOverlay* present(QWidget* host, QSettings& userDefaults);

}  // namespace WelcomeSheet

}  // namespace vantrel
