#include "Core/Json/JsonNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vantrel::json {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is exactly a JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') ++i;
    if (i == n || !isDigit(text[i])) return false;
    if (text[i] == '0') {
        ++i;
    } else {
        while (i < n && isDigit(text[i])) ++i;
    }
    if (i < n && text[i] == '.') {
        if (++i == n || !isDigit(text[i])) return false;
        while (i < n && isDigit(text[i])) ++i;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == n || !isDigit(text[i])) return false;
        while (i < n && isDigit(text[i])) ++i;
    }
    return i == n;
}

// For a number out of a double's range: whether it is below one (so too
// small) rather than too large. Works from the place of the first significant
// digit and the exponent, so no length of text can overflow it.
bool isBelowOne(std::string_view text)
{
    std::size_t i = text.front() == '-' ? 1 : 0;
    std::int64_t place = 0;  // the value is 0.d1d2... times ten to this
    bool significant = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (significant || text[i] != '0') {
            significant = true;
            ++place;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            if (significant) continue;
            if (text[i] == '0') {
                --place;
            } else {
                significant = true;
            }
        }
    }
    if (!significant) return true;  // zero
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        constexpr std::int64_t cap = 1'000'000'000'000;  // far past any double, far from overflow
        for (; i < text.size() && isDigit(text[i]); ++i) exponent = std::min(cap, exponent * 10 + (text[i] - '0'));
        if (negative) exponent = -exponent;
    }
    return place + exponent <= 0;
}

}  // namespace

std::optional<Number> convertNumber(std::string_view text)
{
    if (!isJsonNumber(text)) return std::nullopt;
    const char* const first = text.data();
    const char* const last = first + text.size();
    if (text.find_first_of(".eE") == std::string_view::npos) {
        // A whole number keeps its exact value when 64 bits hold it; a wider
        // one is read as the real number it is.
        if (text.front() == '-') {
            std::int64_t value = 0;
            if (const auto result = std::from_chars(first, last, value); result.ec == std::errc() && result.ptr == last)
                return value;
        } else {
            std::uint64_t value = 0;
            if (const auto result = std::from_chars(first, last, value); result.ec == std::errc() && result.ptr == last)
                return value;
        }
    }
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ptr != last) return std::nullopt;
    if (result.ec == std::errc()) {
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
    if (result.ec == std::errc::result_out_of_range && isBelowOne(text)) return text.front() == '-' ? -0.0 : 0.0;
    return std::nullopt;
}

std::string compactNumberText(double value)
{
    if (value == 0) return std::signbit(value) ? "-0e0" : "0e0";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    // "-d.ddde±x": the digits without the point, the exponent lowered by the
    // digits moved in front of it.
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    std::string out;
    int fractionDigits = 0;
    for (std::size_t i = 0; i < e; ++i) {
        const char c = scientific[i];
        if (c == '.') continue;
        if (isDigit(c) && scientific.find('.') < i) ++fractionDigits;
        out += c;
    }
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(),
                    exponent);
    out += 'e';
    out += std::to_string(exponent - fractionDigits);
    return out;
}

}  // namespace vantrel::json
