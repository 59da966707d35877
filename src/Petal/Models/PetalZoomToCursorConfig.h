#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vantrel {
namespace json { class Reader; class Writer; }

// Settings of the magnifying lens that follows the cursor. A value built with
// no arguments is the default.
struct PetalZoomToCursorConfig {
    enum class LensShape : std::uint8_t { roundedRectangle, circle };

    double magnification = 2;
    double width = 320;   // points
    double height = 220;  // points
    LensShape lensShape = LensShape::roundedRectangle;
    bool staysUntilToggledOff = true;

    static const PetalZoomToCursorConfig& defaults();

    static std::string_view lensShapeName(LensShape shape);  // the case name
    static std::optional<LensShape> parseLensShape(std::string_view text);
    static const std::array<LensShape, 2>& allLensShapes();

    // JSON: every key is written and every key is required.
    void write(json::Writer& writer) const;
    static PetalZoomToCursorConfig fromJson(const json::Reader& reader);

    friend bool operator==(const PetalZoomToCursorConfig&, const PetalZoomToCursorConfig&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalZoomToCursorConfig> {
    std::size_t operator()(const vantrel::PetalZoomToCursorConfig& value) const noexcept;
};
