#include "UI/Inspector/NumberTextField.h"

#include "UI/WheelGuard.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace vantrel {

using NumberKind = NumberTextField::NumberKind;

namespace {

// Below this magnitude, and from 2^53 on, decimals are written with an exponent.
constexpr double smallestPlain = 1e-4;
constexpr double firstExponentMagnitude = 9007199254740992.0;

std::optional<double> parseWhole(const char* first, const char* last, NumberKind kind)
{
    long long whole = 0;
    const auto [end, error] = std::from_chars(first, last, whole);
    if (error != std::errc() || end != last) return std::nullopt;
    long long low = std::numeric_limits<long long>::min();
    long long high = std::numeric_limits<long long>::max();
    if (kind == NumberKind::unsigned8) low = 0, high = 255;
    if (kind == NumberKind::unsigned16) low = 0, high = 65535;
    if (whole < low || whole > high) return std::nullopt;
    return static_cast<double>(whole);
}

}  // namespace

std::optional<double> NumberTextField::parse(const QString& text, NumberKind kind)
{
    const std::string s = text.toStdString();
    if (s.empty()) return std::nullopt;
    // from_chars takes no leading plus; a sign alone, or two, is no number.
    const std::size_t start = s[0] == '+' ? 1 : 0;
    if (start == 1 && (s.size() == 1 || s[1] == '-' || s[1] == '+')) return std::nullopt;
    const char* first = s.data() + start;
    const char* last = s.data() + s.size();
    if (kind != NumberKind::decimalNumber) {
        if (kind != NumberKind::wholeNumber && *first == '-') return std::nullopt;
        return parseWhole(first, last, kind);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number, std::chars_format::general);
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

QString NumberTextField::plainText(double value, NumberKind kind)
{
    if (kind != NumberKind::decimalNumber) return QString::number(static_cast<long long>(std::trunc(value)));
    if (!std::isfinite(value)) return QString::number(value);
    const double magnitude = std::fabs(value);
    const bool exponent = magnitude != 0 && (magnitude < smallestPlain || magnitude >= firstExponentMagnitude);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      exponent ? std::chars_format::scientific : std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    if (!exponent && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

NumberTextField::NumberTextField(const QString& title, NumberKind kind, Formatter formatter, bool allowsNone,
                                 QWidget* parent)
    : StoredValueLineEdit(parent), kind_(kind), formatter_(std::move(formatter)), allowsNone_(allowsNone)
{
    setPlaceholderText(title);
    if (!formatter_) formatter_ = [kind](double value) { return plainText(value, kind); };
    if (!allowsNone_) value_ = 0.0;
    setText(formatted(value_));
    connect(this, &QLineEdit::textEdited, this, &NumberTextField::textWasEdited);
    setStoredText([this] { return formatted(value_); });
    setShowStored([this] { showValue(); });
    // A number field is a value control: scrolling over it scrolls its panel.
    WheelGuard::markValueControl(this);
}

QString NumberTextField::formatted(const std::optional<double>& value) const
{
    return value ? formatter_(*value) : QString();
}

void NumberTextField::bindValue(std::optional<double> value)
{
    if (value == value_) return;
    value_ = value;
    const bool answerToOwnEdit = reporting_ || (hasFocus() && hasReported_ && value == lastReported_);
    if (answerToOwnEdit) return;
    // A change from elsewhere replaces what is being typed: that edit is over.
    edit().end();
    showValue();
}

std::optional<std::optional<double>> NumberTextField::read(const QString& text) const
{
    if (text.isEmpty()) {
        if (!allowsNone_) return std::nullopt;
        return std::make_optional(std::optional<double>());
    }
    const auto number = parse(text, kind_);
    if (!number) return std::nullopt;
    return std::make_optional(number);
}

void NumberTextField::textWasEdited(const QString& text)
{
    const auto read = this->read(text);
    if (!read) return;
    const std::optional<double> reported = *read;
    lastReported_ = reported;
    hasReported_ = true;
    reporting_ = true;
    report(reported);
    reporting_ = false;
}

void NumberTextField::finishEdit()
{
    // Text that stands for no value stores nothing: what the keystrokes
    // before it stored is taken back, and the field shows the value the edit
    // began with.
    if (edit().underWay() && !read(text()))
        edit().takeBack();
    else
        edit().end();
    showValue();
}

void NumberTextField::showValue()
{
    hasReported_ = false;
    const QString shown = formatted(value_);
    if (text() != shown) setText(shown);
}

}  // namespace vantrel
