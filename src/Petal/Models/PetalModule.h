#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalEntry.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vantrel {
namespace json { class Reader; class Writer; }

// What a leaf holds: one entry, a collection of entries, another Petal, or
// nothing. The collection kind only labels the collection for the editor;
// any entry may stand in any collection.
class PetalModule {
public:
    // The cases in file order; `caseName` gives each one's "type" text.
    enum class Kind {
        singleAction,
        actionCollection,
        clipboardCollection,
        folderCollection,
        applicationCollection,
        flowCollection,
        nestedPetal,
        empty,
    };

    struct SingleAction {
        PetalEntry entry;
        friend bool operator==(const SingleAction&, const SingleAction&) = default;
    };
    // The five collections share one shape and differ only in their kind.
    // `wrap` is kept with the file; stepping follows the Petal's interaction
    // settings, not this flag.
    template <Kind K>
    struct Collection {
        static constexpr Kind kind = K;
        std::vector<PetalEntry> entries;
        bool wrap = true;
        friend bool operator==(const Collection&, const Collection&) = default;
    };
    using ActionCollection = Collection<Kind::actionCollection>;
    using ClipboardCollection = Collection<Kind::clipboardCollection>;
    using FolderCollection = Collection<Kind::folderCollection>;
    using ApplicationCollection = Collection<Kind::applicationCollection>;
    using FlowCollection = Collection<Kind::flowCollection>;
    struct NestedPetal {
        Uuid petalID;
        friend bool operator==(const NestedPetal&, const NestedPetal&) = default;
    };
    struct Empty {
        friend bool operator==(const Empty&, const Empty&) = default;
    };

    using Payload = std::variant<SingleAction, ActionCollection, ClipboardCollection, FolderCollection,
                                 ApplicationCollection, FlowCollection, NestedPetal, Empty>;

    PetalModule() : payload_(Empty{}) {}
    template <class P>
        requires std::is_constructible_v<Payload, P>
    PetalModule(P payload) : payload_(std::move(payload)) {}

    // A collection of the given kind; any kind that is no collection gives
    // an empty module.
    static PetalModule collection(Kind kind, std::vector<PetalEntry> entries, bool wrap = true);
    static bool isCollection(Kind kind);

    Kind kind() const { return static_cast<Kind>(payload_.index()); }
    std::string_view caseName() const { return caseName(kind()); }
    static std::string_view caseName(Kind kind);
    static std::optional<Kind> parseKind(std::string_view text);
    static const std::array<Kind, 8>& allKinds();

    const Payload& payload() const { return payload_; }
    Payload& payload() { return payload_; }
    template <class P>
    const P* get() const { return std::get_if<P>(&payload_); }
    template <class P>
    P* get() { return std::get_if<P>(&payload_); }

    // The entries the leaf offers: a single action's one entry (enabled or
    // not), a collection's enabled entries in stored order, else none.
    std::vector<PetalEntry> entries() const;
    // A collection's `wrap` flag; true for every other case.
    bool wraps() const;
    // A collection's stored entries, the disabled ones included; none for
    // every other case.
    const std::vector<PetalEntry>* collectionEntries() const;
    std::vector<PetalEntry>* collectionEntries();

    // JSON: {"type": case name, ...payload keys}.
    void write(json::Writer& writer) const;
    static PetalModule fromJson(const json::Reader& reader);

    friend bool operator==(const PetalModule&, const PetalModule&) = default;

private:
    Payload payload_;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalModule> {
    std::size_t operator()(const vantrel::PetalModule& value) const noexcept;
};
