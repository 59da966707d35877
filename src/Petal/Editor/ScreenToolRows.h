#pragma once

#include "Petal/Editor/PetalScreenToolSettings.h"

#include <QString>

class QWidget;

namespace vantrel {

class LookSliderRow;
class PetalTargetEditor;
class PetalToggle;

// The rows the screen-tool editors are built of, each writing its setting
// of the entry its editor shows.
namespace ScreenToolRows {

// The heading in the caption font, muted; a note in caption or caption-2.
QWidget* heading(const QString& text);
QWidget* note(const QString& text, bool smaller);
// A slider over the setting's range with its readout.
LookSliderRow* slider(const QString& title, PetalScreenToolSettings::Value value, QString (*readout)(double),
                      PetalTargetEditor& owner);
PetalToggle* toggle(const QString& title, PetalScreenToolSettings::Flag flag, PetalTargetEditor& owner);

QString whole(double value);
QString oneDecimal(double value);
QString seconds(double value);
QString magnification(double value);

}  // namespace ScreenToolRows

}  // namespace vantrel
