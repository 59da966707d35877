#include "UI/Inspector/EditableOptionalNumberTextField.h"

namespace vantrel {

EditableOptionalNumberTextField::EditableOptionalNumberTextField(const QString& title, NumberKind kind,
                                                                 Formatter formatter, QWidget* parent)
    : NumberTextField(title, kind, std::move(formatter), true, parent)
{
}

void EditableOptionalNumberTextField::report(std::optional<double> value) { emit valueEdited(value); }

}  // namespace vantrel
