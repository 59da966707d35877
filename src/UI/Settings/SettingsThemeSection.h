#pragma once

#include "UI/ThemedGroupBox.h"

#include <optional>

namespace vantrel {

class FilePanels;
class ReadableBorderedButton;
class ThemedLabel;
class ThemeManager;
class ThemePickerButton;

// The "Theme" box of the settings sheet: the theme menu, "Customize Theme"
// and the buttons that import, export, reset and re-list themes. A theme
// that could not be saved (or exported) is said in a line under them, with
// why, until a save works.
class SettingsThemeSection : public ThemedGroupBox {
    Q_OBJECT

public:
    SettingsThemeSection(ThemeManager& themeManager, FilePanels& filePanels, QWidget* parent = nullptr);

    ThemePickerButton* picker() const { return picker_; }
    // The line that says why the theme was not saved; hidden while nothing failed.
    ThemedLabel* failureLabel() const { return failure_; }

    void importTheme();
    void exportTheme();
    // Makes "Apple Dark" current and saves it, also when it already is.
    void resetTheme();

signals:
    void customizeRequested();

private:
    ReadableBorderedButton* labelledButton(const QString& title, const char* symbol, int size);
    void showFailure(const std::optional<QString>& text);

    ThemeManager& themeManager_;
    FilePanels& filePanels_;
    ThemePickerButton* picker_;
    ThemedLabel* failure_;
};

}  // namespace vantrel
