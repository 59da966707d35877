#include "Petal/Models/PetalAnnotateConfig.h"

#include "Core/EnumText.h"
#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

namespace {

using Tool = PetalAnnotateConfig::Tool;

constexpr EnumText<Tool, 3> toolNames{{{
    {Tool::pen, "pen"},
    {Tool::rectangle, "rectangle"},
    {Tool::text, "text"},
}}};

}  // namespace

const PetalAnnotateConfig& PetalAnnotateConfig::defaults()
{
    static const PetalAnnotateConfig value;
    return value;
}

std::string_view PetalAnnotateConfig::toolName(Tool tool) { return toolNames.text(tool); }

std::optional<Tool> PetalAnnotateConfig::parseTool(std::string_view text) { return toolNames.parse(text); }

const std::array<Tool, 3>& PetalAnnotateConfig::allTools()
{
    static constexpr auto cases = toolNames.allCases();
    return cases;
}

void PetalAnnotateConfig::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("defaultTool", toolName(defaultTool));
    writer.member("color", color);
    writer.member("lineWidth", lineWidth);
    writer.member("persistsWhenEditingEnds", persistsWhenEditingEnds);
    writer.endObject();
}

PetalAnnotateConfig PetalAnnotateConfig::fromJson(const json::Reader& reader)
{
    PetalAnnotateConfig config;
    config.defaultTool = toolNames.read(reader["defaultTool"]);
    config.color = reader.get<PetalColorRGB>("color");
    config.lineWidth = reader.get<double>("lineWidth");
    config.persistsWhenEditingEnds = reader.get<bool>("persistsWhenEditingEnds");
    return config;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalAnnotateConfig>::operator()(const vantrel::PetalAnnotateConfig& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, vantrel::PetalAnnotateConfig::toolName(value.defaultTool));
    vantrel::hashAppend(seed, value.color);
    vantrel::hashAppend(seed, value.lineWidth);
    vantrel::hashAppend(seed, value.persistsWhenEditingEnds);
    return seed;
}
