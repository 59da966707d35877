#pragma once

#include "Core/MagicMouseGestureType.h"
#include "UI/Inspector/MenuPicker.h"

#include <span>

namespace vantrel {

// The menu of gesture types, each by its display name. It offers only the
// types of `offered` that have a source on Linux (GestureSources). A type it
// does not offer (a one-finger scroll where only the picker types are
// offered, a stored hard press, marked as having no source) still shows by
// name, with no entry selected, until the user chooses another.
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
