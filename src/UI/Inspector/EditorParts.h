#pragma once

#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/ThemedLabel.h"

#include <QString>

#include <initializer_list>
#include <string_view>
#include <utility>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace vantrel {

// The small pieces the inspector's node editors (triggers, actions, delays,
// labels) are built from, so that every editor draws its captions, notes,
// rows and number fields alike.
namespace EditorParts {

// UTF-8 text of the model (labels, names) as shown.
QString text(std::string_view utf8);

// A field's label: 11 points, semibold, the theme's main text colour.
ThemedLabel* fieldLabel(const QString& text);
// A caption over a block: semibold, main or muted text.
ThemedLabel* caption(const QString& text, double size, bool muted);
// A note under the controls: 10 points (or `size`), muted, wrapping.
ThemedLabel* note(const QString& text, double size = 10);

// A themed number field `width` wide; empty placeholder.
EditableNumberTextField* numberField(NumberTextField::NumberKind kind, int width, const QString& accessibleName,
                                     NumberTextField::Formatter formatter = {});
// A MIDI byte (channel, controller, note, velocity): whole numbers 0-255.
EditableNumberTextField* byteField(const QString& accessibleName);
// A screen coordinate, shown with two decimals.
EditableNumberTextField* coordinateField(const QString& accessibleName);

// A column without margins, `spacing` apart, on `owner` (none: a nested layout).
QVBoxLayout* column(QWidget* owner, int spacing);
// A row of controls, vertically centred.
QHBoxLayout* row(int spacing = 6);
// A row of labelled fields ("Ch" [field] "CC" [field]), then a flexible space.
QHBoxLayout* fieldRow(std::initializer_list<std::pair<QString, QWidget*>> fields);
// A row with a flexible space, then `trailing` at the right edge.
QHBoxLayout* trailingRow(QWidget* trailing);
// A row with `leading` at the left edge, then a flexible space.
QHBoxLayout* leadingRow(QWidget* leading);

}  // namespace EditorParts

}  // namespace vantrel
