#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel::json {

// A JSON number as read: a whole number that fits 64 bits keeps its exact
// value; any other number is the double nearest to its text.
using Number = std::variant<std::uint64_t, std::int64_t, double>;

// Converts the text of a JSON number exactly (correctly rounded, whatever its
// length or exponent). A number too large for a double gives none; one too
// small to be told from zero is zero. Text that is not a JSON number gives
// none as well.
std::optional<Number> convertNumber(std::string_view text);

// The shortest text of a finite double as a JSON number whose integer part
// and exponent stay small: the significant digits as a whole number, then
// the exponent ("12e-7", "-0e0"). Converting it gives `value` back.
std::string compactNumberText(double value);

}  // namespace vantrel::json
