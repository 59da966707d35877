#pragma once

#include "UI/Inspector/StoredValueLineEdit.h"

#include <functional>
#include <optional>

namespace vantrel {

// The text rule shared by the numeric fields of the inspector and the theme
// editor. The field keeps a text of its own, which starts as the formatted
// bound value:
//
// - Every edit shows as typed. Text that reads as a number of the field's
//   kind is reported at once (the owner stores it, limited as it likes);
//   empty text reports "none" where a field allows none and nothing
//   otherwise; unreadable text reports nothing. Infinity and NaN are
//   unreadable: they could never be saved.
// - A change of the bound value that comes from elsewhere replaces the text
//   by the formatted value, unless that is already the text.
// - The answer to the field's own edit does not rewrite the text under the
//   cursor (typing "0.5" into a two-decimal field must not become "0.00."
//   after the first key); when the edit ends (Return, or the focus leaving)
//   and on Escape the field shows the stored value as formatted.
// - An edit that ends with text that stands for no value ("300" in a byte
//   field, "12zz"), and Escape, take the edit back: the keeper above the
//   field stores again what was stored when the edit began (FieldEdit), so
//   what the first keystrokes stored on the way does not stay.
class NumberTextField : public StoredValueLineEdit {
    Q_OBJECT

public:
    // Whole numbers take an optional sign and digits only and must fit the
    // kind's range; decimals take the usual decimal or scientific forms.
    enum class NumberKind { wholeNumber, unsigned8, unsigned16, decimalNumber };
    using Formatter = std::function<QString(double)>;

    static std::optional<double> parse(const QString& text, NumberKind kind);
    // Plain decimal digits for whole kinds; for decimals the shortest text
    // that reads back as the same number, always with a fractional part or
    // an exponent (0.5, 1.0, 120.0, 1e-05).
    static QString plainText(double value, NumberKind kind);

    NumberKind kind() const { return kind_; }

protected:
    NumberTextField(const QString& title, NumberKind kind, Formatter formatter, bool allowsNone, QWidget* parent);

    const std::optional<double>& boundValue() const { return value_; }
    // The bound value changed (or was set again).
    void bindValue(std::optional<double> value);
    // An edit that the owner should store.
    virtual void report(std::optional<double> value) = 0;

    void finishEdit() override;

private:
    // The value typed text stands for (none: empty text in a field that
    // allows none); nothing for text that stands for no value.
    std::optional<std::optional<double>> read(const QString& text) const;
    void textWasEdited(const QString& text);
    void showValue();
    QString formatted(const std::optional<double>& value) const;

    NumberKind kind_;
    Formatter formatter_;
    bool allowsNone_;
    std::optional<double> value_;
    // Set while the field's own edit is reported, and the value it reported:
    // the owner's answer to it leaves the typed text alone.
    bool reporting_ = false;
    std::optional<double> lastReported_;
    bool hasReported_ = false;
};

}  // namespace vantrel
