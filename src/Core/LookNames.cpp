#include "Core/LookNames.h"

#include <utility>

namespace vantrel::LookNames {

namespace {

// {stored, shown}
constexpr std::pair<std::string_view, std::string_view> renamed[] = {
    {"Apple Dark", "Graphite"},
    {"Spotlight Glass", "Frosted Glass"},
};

}  // namespace

std::string_view shown(std::string_view storedName)
{
    for (const auto& [stored, name] : renamed)
        if (stored == storedName) return name;
    return storedName;
}

}  // namespace vantrel::LookNames
