#pragma once

#include "Core/ActionDefinition.h"
#include "Core/CycleTriggerDefinition.h"
#include "Core/DelayDefinition.h"
#include "Core/LabelDefinition.h"
#include "Core/SequenceTriggerDefinition.h"
#include "Core/TriggerDefinition.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vantrel {
namespace json { class Reader; class Writer; }

// What a node is, with its definition.
class NodeKind {
public:
    enum class Type { trigger, cycleTrigger, sequenceTrigger, action, delay, label };
    using Definition = std::variant<TriggerDefinition, CycleTriggerDefinition, SequenceTriggerDefinition,
                                    ActionDefinition, DelayDefinition, LabelDefinition>;

    template <class D>
        requires std::is_constructible_v<Definition, D>
    NodeKind(D definition) : definition_(std::move(definition)) {}

    Type type() const { return static_cast<Type>(definition_.index()); }
    static std::string_view typeName(Type type);  // the file's "type" text

    // The node's title: every definition has one.
    const std::string& name() const;
    void setName(std::string name);

    const Definition& definition() const { return definition_; }
    Definition& definition() { return definition_; }
    template <class D>
    const D* get() const { return std::get_if<D>(&definition_); }
    template <class D>
    D* get() { return std::get_if<D>(&definition_); }

    void write(json::Writer& writer) const;
    static NodeKind fromJson(const json::Reader& reader);

private:
    Definition definition_;
};

}  // namespace vantrel
