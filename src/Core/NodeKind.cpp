#include "Core/NodeKind.h"

#include "Core/EnumText.h"
#include "Core/TaggedJson.h"

namespace vantrel {

namespace {

using Type = NodeKind::Type;

constexpr EnumText<Type, 6> typeNames{{{
    {Type::trigger, "trigger"},
    {Type::cycleTrigger, "cycleTrigger"},
    {Type::sequenceTrigger, "sequenceTrigger"},
    {Type::action, "action"},
    {Type::delay, "delay"},
    {Type::label, "label"},
}}};

}  // namespace

std::string_view NodeKind::typeName(Type type) { return typeNames.text(type); }

const std::string& NodeKind::name() const
{
    return std::visit([](const auto& definition) -> const std::string& { return definition.name; }, definition_);
}

void NodeKind::setName(std::string name)
{
    std::visit([&name](auto& definition) { definition.name = std::move(name); }, definition_);
}

void NodeKind::write(json::Writer& writer) const
{
    writeTagged(writer, typeName(type()), definition_);
}

NodeKind NodeKind::fromJson(const json::Reader& reader)
{
    const Type type = typeNames.read(reader["type"]);
    const json::Reader definition = reader[typeName(type)];
    switch (type) {
    case Type::trigger: return TriggerDefinition::fromJson(definition);
    case Type::cycleTrigger: return CycleTriggerDefinition::fromJson(definition);
    case Type::sequenceTrigger: return SequenceTriggerDefinition::fromJson(definition);
    case Type::action: return ActionDefinition::fromJson(definition);
    case Type::delay: return DelayDefinition::fromJson(definition);
    case Type::label: return LabelDefinition::fromJson(definition);
    }
    reader.fail("unknown node type");
}

}  // namespace vantrel
