#include "Petal/Models/PetalModule.h"

#include "Core/EnumText.h"
#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

namespace {

using Kind = PetalModule::Kind;

constexpr EnumText<Kind, 8> kindNames{{{
    {Kind::singleAction, "singleAction"},
    {Kind::actionCollection, "actionCollection"},
    {Kind::clipboardCollection, "clipboardCollection"},
    {Kind::folderCollection, "folderCollection"},
    {Kind::applicationCollection, "applicationCollection"},
    {Kind::flowCollection, "flowCollection"},
    {Kind::nestedPetal, "nestedPetal"},
    {Kind::empty, "empty"},
}}};

template <class C>
C readCollection(const json::Reader& reader)
{
    C collection;
    for (const auto& element : reader["entries"].elements()) collection.entries.push_back(PetalEntry::fromJson(element));
    collection.wrap = reader.getOptional<bool>("wrap").value_or(true);
    return collection;
}

template <class T>
struct IsCollection : std::false_type {};
template <Kind K>
struct IsCollection<PetalModule::Collection<K>> : std::true_type {};

struct PayloadWriter {
    json::Writer& writer;

    void operator()(const PetalModule::SingleAction& single) { writer.member("entry", single.entry); }
    template <Kind K>
    void operator()(const PetalModule::Collection<K>& collection)
    {
        writer.member("entries", collection.entries);
        writer.member("wrap", collection.wrap);
    }
    void operator()(const PetalModule::NestedPetal& nested) { writer.member("petalID", nested.petalID.toString()); }
    void operator()(const PetalModule::Empty&) {}
};

}  // namespace

bool PetalModule::isCollection(Kind kind)
{
    switch (kind) {
    case Kind::actionCollection:
    case Kind::clipboardCollection:
    case Kind::folderCollection:
    case Kind::applicationCollection:
    case Kind::flowCollection: return true;
    default: return false;
    }
}

PetalModule PetalModule::collection(Kind kind, std::vector<PetalEntry> entries, bool wrap)
{
    switch (kind) {
    case Kind::actionCollection: return ActionCollection{std::move(entries), wrap};
    case Kind::clipboardCollection: return ClipboardCollection{std::move(entries), wrap};
    case Kind::folderCollection: return FolderCollection{std::move(entries), wrap};
    case Kind::applicationCollection: return ApplicationCollection{std::move(entries), wrap};
    case Kind::flowCollection: return FlowCollection{std::move(entries), wrap};
    default: return Empty{};
    }
}

std::string_view PetalModule::caseName(Kind kind) { return kindNames.text(kind); }

std::optional<Kind> PetalModule::parseKind(std::string_view text) { return kindNames.parse(text); }

const std::array<Kind, 8>& PetalModule::allKinds()
{
    static constexpr auto cases = kindNames.allCases();
    return cases;
}

std::vector<PetalEntry> PetalModule::entries() const
{
    return std::visit(
        [](const auto& payload) -> std::vector<PetalEntry> {
            using P = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<P, SingleAction>) {
                return {payload.entry};
            } else if constexpr (IsCollection<P>::value) {
                std::vector<PetalEntry> enabled;
                for (const auto& entry : payload.entries)
                    if (entry.enabled) enabled.push_back(entry);
                return enabled;
            } else {
                return {};
            }
        },
        payload_);
}

bool PetalModule::wraps() const
{
    return std::visit(
        [](const auto& payload) {
            if constexpr (IsCollection<std::decay_t<decltype(payload)>>::value)
                return payload.wrap;
            else
                return true;
        },
        payload_);
}

std::vector<PetalEntry>* PetalModule::collectionEntries()
{
    return std::visit(
        [](auto& payload) -> std::vector<PetalEntry>* {
            if constexpr (IsCollection<std::decay_t<decltype(payload)>>::value)
                return &payload.entries;
            else
                return nullptr;
        },
        payload_);
}

const std::vector<PetalEntry>* PetalModule::collectionEntries() const
{
    return const_cast<PetalModule*>(this)->collectionEntries();
}

void PetalModule::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("type", caseName());
    std::visit(PayloadWriter{writer}, payload_);
    writer.endObject();
}

PetalModule PetalModule::fromJson(const json::Reader& reader)
{
    switch (kindNames.read(reader["type"])) {
    case Kind::singleAction: return SingleAction{reader.get<PetalEntry>("entry")};
    case Kind::actionCollection: return readCollection<ActionCollection>(reader);
    case Kind::clipboardCollection: return readCollection<ClipboardCollection>(reader);
    case Kind::folderCollection: return readCollection<FolderCollection>(reader);
    case Kind::applicationCollection: return readCollection<ApplicationCollection>(reader);
    case Kind::flowCollection: return readCollection<FlowCollection>(reader);
    case Kind::nestedPetal: return NestedPetal{reader.get<Uuid>("petalID")};
    case Kind::empty: return Empty{};
    }
    reader.fail("unknown module type");
}

}  // namespace vantrel

namespace {

struct PayloadHasher {
    std::size_t& seed;

    void operator()(const vantrel::PetalModule::SingleAction& single) { vantrel::hashAppend(seed, single.entry); }
    template <vantrel::PetalModule::Kind K>
    void operator()(const vantrel::PetalModule::Collection<K>& collection)
    {
        vantrel::hashAppend(seed, collection.entries.size());
        for (const auto& entry : collection.entries) vantrel::hashAppend(seed, entry);
        vantrel::hashAppend(seed, collection.wrap);
    }
    void operator()(const vantrel::PetalModule::NestedPetal& nested) { vantrel::hashAppend(seed, nested.petalID); }
    void operator()(const vantrel::PetalModule::Empty&) {}
};

}  // namespace

std::size_t std::hash<vantrel::PetalModule>::operator()(const vantrel::PetalModule& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.payload().index());
    std::visit(PayloadHasher{seed}, value.payload());
    return seed;
}
