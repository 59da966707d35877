#pragma once

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace vantrel {

// The look of the inspector's own controls in the current colour theme,
// kept up to date when the theme changes.
namespace InspectorStyle {

// A rounded-border text field: the theme's main text on its background
// colour, a subtle border that takes the accent colour while focused.
void styleTextField(QLineEdit* field);
// A menu-style picker in the same colours.
void styleMenuPicker(QComboBox* picker);
// A multi-line text editor in the text field's colours.
void styleTextEditor(QPlainTextEdit* editor);

}  // namespace InspectorStyle

}  // namespace vantrel
