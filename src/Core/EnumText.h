#pragma once

#include "Core/Json/JsonReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel {

// The text values of an enumeration, in declaration order. Parsing is exact:
// case-sensitive, whole text, no trimming.
template <class E, std::size_t N>
struct EnumText {
    std::array<std::pair<E, std::string_view>, N> entries;

    constexpr std::string_view text(E value) const
    {
        for (const auto& [candidate, name] : entries)
            if (candidate == value) return name;
        return {};
    }

    constexpr std::optional<E> parse(std::string_view text) const
    {
        for (const auto& [candidate, name] : entries)
            if (name == text) return candidate;
        return std::nullopt;
    }

    constexpr std::array<E, N> allCases() const
    {
        std::array<E, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = entries[i].first;
        return out;
    }

    // Reads a JSON string naming one of the values; any other text fails.
    E read(const json::Reader& reader) const
    {
        const std::string value = reader.string();
        if (auto parsed = parse(value)) return *parsed;
        reader.fail("unknown value \"" + value + "\"");
    }
};

}  // namespace vantrel
