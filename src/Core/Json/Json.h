#pragma once

#include <nlohmann/json.hpp>

namespace vantrel {

// Every document keeps its keys in the order its writer emits them.
using Json = nlohmann::ordered_json;

}  // namespace vantrel
