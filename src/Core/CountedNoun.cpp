#include "Core/CountedNoun.h"

namespace vantrel {

std::string countedNoun(std::size_t count, std::string_view one, std::string_view many)
{
    std::string text = std::to_string(count);
    text += ' ';
    text += nounFor(count, one, many);
    return text;
}

std::string_view nounFor(std::size_t count, std::string_view one, std::string_view many)
{
    return count == 1 ? one : many;
}

}  // namespace vantrel
