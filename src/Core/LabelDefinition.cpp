#include "Core/LabelDefinition.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <cmath>

namespace vantrel {

LabelDefinition::LabelDefinition(std::string text, double fontSize, std::string name)
    : text(std::move(text)),
      fontSize(std::isnan(fontSize) || fontSize < minFontSize ? minFontSize : fontSize),
      name(std::move(name))
{
}

void LabelDefinition::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("text", text);
    writer.member("fontSize", fontSize);
    writer.member("name", name);
    writer.endObject();
}

LabelDefinition LabelDefinition::fromJson(const json::Reader& reader)
{
    LabelDefinition out(reader.get<std::string>("text"), minFontSize, reader.get<std::string>("name"));
    out.fontSize = reader.get<double>("fontSize");
    return out;
}

}  // namespace vantrel
