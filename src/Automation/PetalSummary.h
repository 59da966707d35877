#pragma once

#include <cstdint>
#include <string>

namespace vantrel {
struct PetalDefinition;
namespace json { class Reader; class Writer; }

// One Petal as the automation reports name it.
struct PetalSummary {
    std::string id;  // upper-case UUID text
    std::string name;
    std::int64_t leafCount = 0;  // enabled leaves only
    std::string styleName;
    std::int64_t appBindingCount = 0;

    static PetalSummary of(const PetalDefinition& petal);

    void write(json::Writer& writer) const;
    static PetalSummary fromJson(const json::Reader& reader);
    friend bool operator==(const PetalSummary&, const PetalSummary&) = default;
};

}  // namespace vantrel
