#pragma once

#include "Core/MagicMouseGestureType.h"
#include "UI/Inspector/MenuPicker.h"

#include <span>

namespace vantrel {

// The menu of gesture types, each by its display name. A type it does not
// offer (a one-finger scroll where only the sixteen picker types are
// offered) still shows by name, with no entry selected, until the user
// chooses another.
//
// Embedding: `setType` shows a type (no signal); `typeChosen` reports the
// user's choice.
class GestureTypePicker final : public MenuPicker {
    Q_OBJECT

public:
    explicit GestureTypePicker(std::span<const MagicMouseGestureType> offered, QWidget* parent = nullptr);

    MagicMouseGestureType type() const { return type_; }
    void setType(MagicMouseGestureType type);

signals:
    void typeChosen(vantrel::MagicMouseGestureType type);

private:
    MagicMouseGestureType type_ = MagicMouseGestureType::swipeDown;
};

}  // namespace vantrel
