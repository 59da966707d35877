#pragma once

#include "UI/Inspector/NumberTextField.h"

namespace vantrel {

// A numeric field over a value that may be absent: empty text is "none".
class EditableOptionalNumberTextField : public NumberTextField {
    Q_OBJECT

public:
    EditableOptionalNumberTextField(const QString& title, NumberKind kind, Formatter formatter = {},
                                    QWidget* parent = nullptr);

    std::optional<double> value() const { return boundValue(); }
    void setValue(std::optional<double> value) { bindValue(value); }

signals:
    void valueEdited(std::optional<double> value);

protected:
    void report(std::optional<double> value) override;
};

}  // namespace vantrel
