#pragma once

#include "UI/Theme/ThemeConfig.h"
#include "UI/ThemedGroupBox.h"

#include <functional>

namespace vantrel {

class ColorPickerButton;
class ColorSwatch;
class EditableNumberTextField;
class ThemeManager;

// One colour group of the theme editor: a colour picker, the fields "R:",
// "G:", "B:" and "A:" and a swatch, all showing one colour of the manager's
// current theme. Every change is written into the current theme at once.
class ThemeColorSection : public ThemedGroupBox {
    Q_OBJECT

public:
    using ColorRGB = ThemeConfig::ColorSet::ColorRGB;
    using ColorMember = ColorRGB ThemeConfig::ColorSet::*;

    ThemeColorSection(const QString& title, ThemeManager& themeManager, ColorMember color,
                      QWidget* parent = nullptr);

    // Stores a colour the picker yields, converted to sRGB components.
    void applyPickedColor(const QColor& picked);

    ColorPickerButton* picker() const { return picker_; }
    ColorSwatch* swatch() const { return swatch_; }

    // The look of the editor's number fields, in the theme's colours.
    static void styleNumberField(EditableNumberTextField* field, int width);

private:
    QWidget* componentColumn(const QString& caption, bool muted, EditableNumberTextField* field);
    void edit(const std::function<void(ColorRGB&)>& change);
    void showTheme(const ThemeConfig& theme);

    ThemeManager& themeManager_;
    ColorMember color_;
    ColorPickerButton* picker_;
    EditableNumberTextField* red_;
    EditableNumberTextField* green_;
    EditableNumberTextField* blue_;
    EditableNumberTextField* opacity_;
    ColorSwatch* swatch_;
};

}  // namespace vantrel
