#include "Core/LabelDefinition.h"

#include "Core/Json/JsonReader.h"

#include <cmath>

namespace vantrel {

LabelDefinition::LabelDefinition(std::string text, double fontSize, std::string name)
    : text(std::move(text)),
      fontSize(std::isnan(fontSize) || fontSize < minFontSize ? minFontSize : fontSize),
      name(std::move(name))
{
}

Json LabelDefinition::toJson() const
{
    Json out = Json::object();
    out["text"] = text;
    out["fontSize"] = fontSize;
    out["name"] = name;
    return out;
}

LabelDefinition LabelDefinition::fromJson(const json::Reader& reader)
{
    LabelDefinition out(reader.get<std::string>("text"), minFontSize, reader.get<std::string>("name"));
    out.fontSize = reader.get<double>("fontSize");
    return out;
}

}  // namespace vantrel
