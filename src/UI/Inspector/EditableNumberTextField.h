#pragma once

#include "UI/Inspector/NumberTextField.h"

namespace vantrel {

// A numeric field over a value that is always present.
class EditableNumberTextField : public NumberTextField {
    Q_OBJECT

public:
    // `title` is shown while the field is empty; without a formatter the
    // value shows as plainText.
    EditableNumberTextField(const QString& title, NumberKind kind, Formatter formatter = {},
                            QWidget* parent = nullptr);

    double value() const { return *boundValue(); }
    void setValue(double value) { bindValue(value); }

signals:
    void valueEdited(double value);

protected:
    void report(std::optional<double> value) override;
};

}  // namespace vantrel
