#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// A count with its noun, singular for exactly one: "1 Petal", "2 Petals",
// "0 nodes". Every count the program shows or logs is written this way.
std::string countedNoun(std::size_t count, std::string_view one, std::string_view many);
// The noun alone, for a count shown apart from it (a figure over its noun).
std::string_view nounFor(std::size_t count, std::string_view one, std::string_view many);

}  // namespace vantrel
