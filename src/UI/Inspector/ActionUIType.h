#pragma once

#include "Core/OutputType.h"
#include "Core/Uuid.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace vantrel {

// The actions the inspector's "Type" menu offers, in the order of the output
// cases they stand for (the case at each position is the output case at the
// same position). Never stored.
enum class ActionUIType {
    key,
    typeText,
    launch,
    openFinder,
    mouse,
    mouseAt,
    mouseMove,
    cc,
    noteOn,
    noteOff,
    scrollCC,
    rotateCC,
    showPetal,
};

namespace ActionUITypes {

const std::array<ActionUIType, 13>& allCases();
// "Key", "Type Text", ..., "Scroll → CC", "Rotate → CC", "Show Petal" (UTF-8).
std::string_view label(ActionUIType type);
// The type of an output: the one at the same position.
ActionUIType of(const OutputType& output);

// Gives the Petal a new show-Petal action opens; none when it cannot be had.
using DefaultPetal = std::function<std::optional<Uuid>()>;

// What choosing the type writes, whatever the node did before. A show-Petal
// action opens the Petal `defaultPetal` names, or a fresh random id (which
// names no stored Petal) when it names none.
OutputType defaultOutput(ActionUIType type, const DefaultPetal& defaultPetal);

}  // namespace ActionUITypes

}  // namespace vantrel
