#pragma once

#include "UI/Inspector/MenuPicker.h"
#include "UI/Inspector/TriggerUIType.h"

namespace vantrel {

// The menu that chooses what kind of input fires a trigger: "Gesture",
// "MIDI", "Keyboard", "Mouse". It shows the kind it is given and reports
// every choice the user makes, also of the kind already shown (choosing a
// kind writes that kind's default).
class TriggerTypePicker : public MenuPicker {
    Q_OBJECT

public:
    explicit TriggerTypePicker(QWidget* parent = nullptr);

    TriggerUIType type() const;
    // Shows a kind without reporting it.
    void setType(TriggerUIType type);

signals:
    void typeChosen(TriggerUIType type);
};

}  // namespace vantrel
