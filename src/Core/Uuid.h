#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A 128-bit identifier. Text form: 8-4-4-4-12 hexadecimal digits, written in
// upper case; parsing accepts either case and nothing else (no braces, no URN).
class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The nil UUID (all zero).
    constexpr Uuid() = default;
    constexpr explicit Uuid(const Bytes& bytes) : bytes_(bytes) {}

    // A fresh random UUID (RFC 4122 version 4).
    static Uuid random();
    static std::optional<Uuid> parse(std::string_view text);

    std::string toString() const;
    // The text form without a heap allocation: for writers of many ids.
    std::array<char, 36> text() const;
    const Bytes& bytes() const { return bytes_; }
    bool isNil() const;

    // JSON: a string holding the text form; any other text fails the read.
    static Uuid fromJson(const json::Reader& reader);

    friend bool operator==(const Uuid&, const Uuid&) = default;
    friend auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::Uuid> {
    std::size_t operator()(const vantrel::Uuid& uuid) const noexcept;
};
