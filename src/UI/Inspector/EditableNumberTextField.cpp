#include "UI/Inspector/EditableNumberTextField.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace vantrel {

EditableNumberTextField::EditableNumberTextField(const QString& title, NumberKind kind, Formatter formatter,
                                                 QWidget* parent)
    : QLineEdit(parent), kind_(kind), formatter_(std::move(formatter))
{
    setPlaceholderText(title);
    if (!formatter_) formatter_ = [kind](double value) { return plainText(value, kind); };
    showValue();
    connect(this, &QLineEdit::textEdited, this, &EditableNumberTextField::textWasEdited);
    connect(this, &QLineEdit::editingFinished, this, &EditableNumberTextField::showValue);
}

void EditableNumberTextField::setValue(double value)
{
    value_ = value;
    if (!hasFocus()) showValue();
}

void EditableNumberTextField::textWasEdited(const QString& text)
{
    if (const auto number = parse(text, kind_)) emit valueEdited(*number);
}

void EditableNumberTextField::showValue()
{
    const QString shown = formatter_(value_);
    if (text() != shown) setText(shown);
}

std::optional<double> EditableNumberTextField::parse(const QString& text, NumberKind kind)
{
    std::string s = text.toStdString();
    if (s.empty()) return std::nullopt;
    // from_chars takes no leading plus; a sign alone is no number.
    std::size_t start = s[0] == '+' ? 1 : 0;
    if (start == 1 && (s.size() == 1 || s[1] == '-')) return std::nullopt;
    const char* first = s.data() + start;
    const char* last = s.data() + s.size();
    if (kind == NumberKind::wholeNumber) {
        long long whole = 0;
        const auto [end, error] = std::from_chars(first, last, whole);
        if (error != std::errc() || end != last) return std::nullopt;
        return static_cast<double>(whole);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number, std::chars_format::general);
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

QString EditableNumberTextField::plainText(double value, NumberKind kind)
{
    if (kind == NumberKind::wholeNumber) return QString::number(std::trunc(value), 'f', 0);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace vantrel
