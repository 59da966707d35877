#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace vantrel {

// A text field over one number. The field keeps its own text: an edit that
// reads as a number of the field's kind is reported at once through
// valueEdited, anything else leaves the number alone. The owner writes the
// bound number back with setValue; the text follows it whenever the field is
// not being typed in, and when the user finishes an edit (Return or leaving
// the field), so a number that the owner limited shows as stored.
//
// Only finite numbers are ever reported: "inf" or "nan" would turn into
// values that cannot be saved.
class EditableNumberTextField : public QLineEdit {
    Q_OBJECT

public:
    enum class NumberKind { wholeNumber, decimalNumber };
    using Formatter = std::function<QString(double)>;

    // `title` is shown as the placeholder; without a formatter the number is
    // written as plain decimal text.
    EditableNumberTextField(const QString& title, NumberKind kind, Formatter formatter = {},
                            QWidget* parent = nullptr);

    double value() const { return value_; }
    // The bound number changed: the text shows it unless the user is typing.
    void setValue(double value);

    // The number `text` stands for, if it reads as one of `kind`: an
    // optional sign and digits for whole numbers, a decimal or scientific
    // number for decimals; no surrounding spaces.
    static std::optional<double> parse(const QString& text, NumberKind kind);
    static QString plainText(double value, NumberKind kind);

signals:
    void valueEdited(double value);

private:
    void textWasEdited(const QString& text);
    void showValue();

    NumberKind kind_;
    Formatter formatter_;
    double value_ = 0;
};

}  // namespace vantrel
