#include "Petal/Models/PetalZoomToCursorConfig.h"

#include "Core/EnumText.h"
#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

namespace {

using LensShape = PetalZoomToCursorConfig::LensShape;

constexpr EnumText<LensShape, 2> shapeNames{{{
    {LensShape::roundedRectangle, "roundedRectangle"},
    {LensShape::circle, "circle"},
}}};

}  // namespace

const PetalZoomToCursorConfig& PetalZoomToCursorConfig::defaults()
{
    static const PetalZoomToCursorConfig value;
    return value;
}

std::string_view PetalZoomToCursorConfig::lensShapeName(LensShape shape) { return shapeNames.text(shape); }

std::optional<LensShape> PetalZoomToCursorConfig::parseLensShape(std::string_view text)
{
    return shapeNames.parse(text);
}

const std::array<LensShape, 2>& PetalZoomToCursorConfig::allLensShapes()
{
    static constexpr auto cases = shapeNames.allCases();
    return cases;
}

void PetalZoomToCursorConfig::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("magnification", magnification);
    writer.member("width", width);
    writer.member("height", height);
    writer.member("lensShape", lensShapeName(lensShape));
    writer.member("staysUntilToggledOff", staysUntilToggledOff);
    writer.endObject();
}

PetalZoomToCursorConfig PetalZoomToCursorConfig::fromJson(const json::Reader& reader)
{
    PetalZoomToCursorConfig config;
    config.magnification = reader.get<double>("magnification");
    config.width = reader.get<double>("width");
    config.height = reader.get<double>("height");
    config.lensShape = shapeNames.read(reader["lensShape"]);
    config.staysUntilToggledOff = reader.get<bool>("staysUntilToggledOff");
    return config;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalZoomToCursorConfig>::operator()(
    const vantrel::PetalZoomToCursorConfig& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.magnification);
    vantrel::hashAppend(seed, value.width);
    vantrel::hashAppend(seed, value.height);
    vantrel::hashAppend(seed, vantrel::PetalZoomToCursorConfig::lensShapeName(value.lensShape));
    vantrel::hashAppend(seed, value.staysUntilToggledOff);
    return seed;
}
