#pragma once

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonError.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel::json {

// Strict, typed access to one value of a parsed document.
//
// Every accessor checks the JSON type, integers are checked against the width
// of the field they go into (300 never becomes an 8-bit 44), an absent key is
// told apart from a null one, and every failure is a DecodeError naming the
// key path. Readers point into the document, which must outlive them; the
// path is only worked out when something fails.
class Reader {
public:
    explicit Reader(const Document& document) : root_(&document.root()), value_(&document.root()) {}

    std::string path() const;

    // Objects.
    bool isObject() const { return value_->IsObject(); }
    bool contains(std::string_view key) const;        // present, null included
    bool hasValue(std::string_view key) const;        // present and not null
    Reader operator[](std::string_view key) const;    // required: fails when absent
    std::optional<Reader> optional(std::string_view key) const;  // absent or null: none
    // Every member in document order, for objects whose keys are data.
    std::vector<std::pair<std::string, Reader>> members() const;

    // Arrays.
    std::vector<Reader> elements() const;
    Reader element(std::size_t index) const;

    // Scalars.
    bool isNull() const { return value_->IsNull(); }
    std::string string() const;
    bool boolean() const;
    double number() const;  // any finite JSON number
    template <std::integral T>
    T integer() const;

    // Decodes a member: strings, booleans, numbers and integers directly, any
    // other type through its static `fromJson(const Reader&)`.
    template <class T>
    T decode() const;
    template <class T>
    T get(std::string_view key) const { return (*this)[key].decode<T>(); }
    template <class T>
    std::optional<T> getOptional(std::string_view key) const;

    [[noreturn]] void fail(const std::string& description) const;

private:
    Reader(const Value& root, const Value& value) : root_(&root), value_(&value) {}

    std::string childPath(std::string_view key) const;
    [[noreturn]] void failType(const char* expected) const;
    [[noreturn]] void failRange(std::string_view widthName) const;
    const Value& object() const;
    const Value* findMember(std::string_view key) const;

    const Value* root_;
    const Value* value_;
};

// Parses text and decodes the whole document as T; any fault is a DecodeError.
template <class T>
T decodeDocument(std::string_view text)
{
    const Document document = parse(text);
    return Reader(document).decode<T>();
}

// Name of a JSON value's type as shown in error messages.
const char* typeName(const Value& value);

template <std::integral T>
T Reader::integer() const
{
    static_assert(!std::is_same_v<T, bool>, "use boolean()");
    constexpr std::string_view widthName = [] {
        if constexpr (std::is_signed_v<T>) {
            switch (sizeof(T)) {
            case 1: return std::string_view("a signed 8-bit integer");
            case 2: return std::string_view("a signed 16-bit integer");
            case 4: return std::string_view("a signed 32-bit integer");
            default: return std::string_view("a signed 64-bit integer");
            }
        } else {
            switch (sizeof(T)) {
            case 1: return std::string_view("an unsigned 8-bit integer");
            case 2: return std::string_view("an unsigned 16-bit integer");
            case 4: return std::string_view("an unsigned 32-bit integer");
            default: return std::string_view("an unsigned 64-bit integer");
            }
        }
    }();
    const Value& v = *value_;
    if (v.IsUint64()) {
        const auto u = v.GetUint64();
        if (!std::in_range<T>(u)) failRange(widthName);
        return static_cast<T>(u);
    }
    if (v.IsInt64()) {
        const auto i = v.GetInt64();
        if (!std::in_range<T>(i)) failRange(widthName);
        return static_cast<T>(i);
    }
    if (v.IsDouble()) {
        // An integral float (7.0) is accepted; 7.5 is not an integer.
        const double d = v.GetDouble();
        if (!std::isfinite(d) || std::trunc(d) != d) failType("an integer");
        const long double wide = d;
        if (wide < static_cast<long double>(std::numeric_limits<T>::min())
            || wide > static_cast<long double>(std::numeric_limits<T>::max()))
            failRange(widthName);
        return static_cast<T>(wide);
    }
    failType("an integer");
}

template <class T>
T Reader::decode() const
{
    if constexpr (std::is_same_v<T, std::string>) {
        return string();
    } else if constexpr (std::is_same_v<T, bool>) {
        return boolean();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(number());
    } else if constexpr (std::is_integral_v<T>) {
        return integer<T>();
    } else {
        return T::fromJson(*this);
    }
}

template <class T>
std::optional<T> Reader::getOptional(std::string_view key) const
{
    if (auto member = optional(key)) return member->decode<T>();
    return std::nullopt;
}

}  // namespace vantrel::json
