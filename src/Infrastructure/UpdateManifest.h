#pragma once

#include <string>
#include <string_view>

namespace vantrel {
namespace json { class Reader; }

// The update manifest a static web host serves: four strings, all required.
// Other members are ignored.
struct UpdateManifest {
    std::string latestVersion;
    std::string minSupportedVersion;  // kept, not used
    std::string changelog;
    std::string downloadUrl;

    static UpdateManifest fromJson(const json::Reader& reader);
    // Parses and decodes a whole document; throws json::DecodeError.
    static UpdateManifest decode(std::string_view text);
    std::string toJson() const;

    friend bool operator==(const UpdateManifest&, const UpdateManifest&) = default;
};

}  // namespace vantrel
