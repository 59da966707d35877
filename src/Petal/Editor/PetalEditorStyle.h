#pragma once

#include <QFont>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;

namespace vantrel {

// The Petal editor's text sizes and the look of its standard controls in
// the current colour theme, kept up to date when the theme changes.
namespace PetalEditorStyle {

QFont headline();     // 13, semibold: titles in bars
QFont title3();       // 15, semibold: section titles
QFont subheadline();  // 12: slider and group headers
QFont body();         // 12: field and row text
QFont callout();      // 12: hints on a page of their own
QFont caption();      // 11: status lines, notes
QFont caption2();     // 10: help under a control

// A rounded-border text field, a menu-style picker and a continuous slider.
void styleTextField(QLineEdit* field);
void styleMenuPicker(QComboBox* picker);
void styleSlider(QSlider* slider);
// A scroll area that shows its page on the pane's own background, with the
// application's thin themed scroll bar.
void styleScrollArea(QScrollArea* area);

// Labels in the theme's text colours: main, muted (secondary) and the
// error colour; wrapping ones keep their natural height.
QLabel* label(const QString& text, const QFont& font, QWidget* parent = nullptr);
QLabel* mutedLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
QLabel* errorLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
QLabel* wrappingNote(const QString& text, const QFont& font, QWidget* parent = nullptr);

}  // namespace PetalEditorStyle

}  // namespace vantrel
