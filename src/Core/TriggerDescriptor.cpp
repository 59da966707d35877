#include "Core/TriggerDescriptor.h"

#include "Core/EnumText.h"
#include "Core/TaggedJson.h"
#include "Core/HashCombine.h"

#include <string>

namespace vantrel {

namespace {

using Type = TriggerDescriptor::Type;

constexpr EnumText<Type, 4> typeNames{{{
    {Type::midi, "midi"},
    {Type::keyboard, "keyboard"},
    {Type::mouse, "mouse"},
    {Type::gesture, "gesture"},
}}};

}  // namespace

std::string_view TriggerDescriptor::typeName(Type type) { return typeNames.text(type); }

void TriggerDescriptor::write(json::Writer& writer) const
{
    writeTagged(writer, typeName(type()), payload_);
}

TriggerDescriptor TriggerDescriptor::fromJson(const json::Reader& reader)
{
    const Type type = typeNames.read(reader["type"]);
    const json::Reader payload = reader[typeName(type)];
    switch (type) {
    case Type::midi: return MidiDescriptor::fromJson(payload);
    case Type::keyboard: return KeyCombo::fromJson(payload);
    case Type::mouse: return MouseTrigger::fromJson(payload);
    case Type::gesture: return MagicMouseGesture::fromJson(payload);
    }
    reader.fail("unknown trigger type");
}

}  // namespace vantrel

std::size_t std::hash<vantrel::TriggerDescriptor>::operator()(const vantrel::TriggerDescriptor& value) const noexcept
{
    std::size_t seed = value.payload().index();
    std::visit([&seed](const auto& payload) { vantrel::hashAppend(seed, payload); }, value.payload());
    return seed;
}
