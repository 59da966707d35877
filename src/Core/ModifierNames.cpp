#include "Core/ModifierNames.h"

namespace vantrel::ModifierNames {

std::string joined(std::uint64_t modifiers)
{
    std::string text;
    for (const Name& name : shown) {
        if ((modifiers & name.flag) != name.flag) continue;
        if (!text.empty()) text += '+';
        text += name.name;
    }
    return text;
}

std::string combination(std::uint64_t modifiers, std::string_view keyLabel)
{
    std::string text = joined(modifiers);
    if (!text.empty()) text += '+';
    return text.append(keyLabel);
}

}  // namespace vantrel::ModifierNames
