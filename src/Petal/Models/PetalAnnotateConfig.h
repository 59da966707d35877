#pragma once

#include "Petal/Models/PetalColorRGB.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; class Writer; }

// Settings of the drawing layer over the screen. A value built with no
// arguments is the default.
struct PetalAnnotateConfig {
    enum class Tool : std::uint8_t { pen, rectangle, text };

    Tool defaultTool = Tool::pen;
    PetalColorRGB color{1.0, 0.25, 0.2, 1.0};
    double lineWidth = 4;  // points
    // Whether the marks stay on screen (no longer taking the mouse) when
    // editing ends, or go away with it.
    bool persistsWhenEditingEnds = true;

    static const PetalAnnotateConfig& defaults();

    static std::string_view toolName(Tool tool);  // the case name
    static std::optional<Tool> parseTool(std::string_view text);
    static const std::array<Tool, 3>& allTools();

    // JSON: every key is written and every key is required.
    void write(json::Writer& writer) const;
    static PetalAnnotateConfig fromJson(const json::Reader& reader);

    friend bool operator==(const PetalAnnotateConfig&, const PetalAnnotateConfig&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalAnnotateConfig> {
    std::size_t operator()(const vantrel::PetalAnnotateConfig& value) const noexcept;
};
