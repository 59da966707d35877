#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace vantrel {

inline void hashCombine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

template <class T>
void hashAppend(std::size_t& seed, const T& value)
{
    hashCombine(seed, std::hash<T>{}(value));
}

// An optional enters as a presence marker followed by the value when present.
template <class T>
void hashAppend(std::size_t& seed, const std::optional<T>& value)
{
    hashCombine(seed, value.has_value() ? 1 : 0);
    if (value) hashAppend(seed, *value);
}

}  // namespace vantrel
