#pragma once

#include "Core/Uuid.h"

#include <functional>
#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A workspace binding: while the application with this id (or an id that
// starts with it) is frontmost, the Petal `petalID` is shown instead.
struct PetalAppBinding {
    Uuid id;
    std::string bundleIdentifier;  // an application id, or a prefix of ids
    std::string appName;           // for showing only
    Uuid petalID;

    // JSON: all four keys written, all four required.
    void write(json::Writer& writer) const;
    static PetalAppBinding fromJson(const json::Reader& reader);

    friend bool operator==(const PetalAppBinding&, const PetalAppBinding&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalAppBinding> {
    std::size_t operator()(const vantrel::PetalAppBinding& value) const noexcept;
};
