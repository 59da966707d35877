#pragma once

#include "UI/Settings/MenuPickerButton.h"

namespace vantrel {

class ThemeManager;

// The "Preset Theme" menu of the settings sheet. Its face shows the current
// theme's name (as LookNames shows it); its menu lists the built-in themes and, when the themes
// folder holds any, the stored ones under "My Themes". A row carries a check
// mark when its name is the current theme's name. Choosing a row applies
// that theme (which also saves it).
class ThemePickerButton : public MenuPickerButton {
    Q_OBJECT

public:
    explicit ThemePickerButton(ThemeManager& themeManager, QWidget* parent = nullptr);

    QMenu* themeMenu() const { return pickerMenu(); }
    QString faceText() const override;

private:
    // The menu is built each time it opens, so it always lists the manager's
    // themes as they are then.
    void rebuildMenu();
    void addHeader(const QString& title);

    ThemeManager& themeManager_;
};

}  // namespace vantrel
