#pragma once

#include "UI/ThemedGroupBox.h"

namespace vantrel {

class FilePanels;
class ReadableBorderedButton;
class ThemeManager;
class ThemePickerButton;

// The "Theme" box of the settings sheet: the theme menu, "Customize Theme"
// and the buttons that import, export, reset and re-list themes.
class SettingsThemeSection : public ThemedGroupBox {
    Q_OBJECT

public:
    SettingsThemeSection(ThemeManager& themeManager, FilePanels& filePanels, QWidget* parent = nullptr);

    ThemePickerButton* picker() const { return picker_; }

    void importTheme();
    void exportTheme();
    // Makes "Apple Dark" current and saves it, also when it already is.
    void resetTheme();

signals:
    void customizeRequested();

private:
    ReadableBorderedButton* labelledButton(const QString& title, const char* symbol, int size);

    ThemeManager& themeManager_;
    FilePanels& filePanels_;
    ThemePickerButton* picker_;
};

}  // namespace vantrel
