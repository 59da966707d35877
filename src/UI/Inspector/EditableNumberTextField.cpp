#include "UI/Inspector/EditableNumberTextField.h"

namespace vantrel {

EditableNumberTextField::EditableNumberTextField(const QString& title, NumberKind kind, Formatter formatter,
                                                 QWidget* parent)
    : NumberTextField(title, kind, std::move(formatter), false, parent)
{
}

void EditableNumberTextField::report(std::optional<double> value) { emit valueEdited(*value); }

}  // namespace vantrel
