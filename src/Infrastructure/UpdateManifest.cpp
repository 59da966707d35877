#include "Infrastructure/UpdateManifest.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

UpdateManifest UpdateManifest::fromJson(const json::Reader& reader)
{
    UpdateManifest manifest;
    manifest.latestVersion = reader.get<std::string>("latestVersion");
    manifest.minSupportedVersion = reader.get<std::string>("minSupportedVersion");
    manifest.changelog = reader.get<std::string>("changelog");
    manifest.downloadUrl = reader.get<std::string>("downloadUrl");
    return manifest;
}

UpdateManifest UpdateManifest::decode(std::string_view text) { return json::decodeDocument<UpdateManifest>(text); }

std::string UpdateManifest::toJson() const
{
    json::Writer writer;
    writer.beginObject();
    writer.member("latestVersion", latestVersion);
    writer.member("minSupportedVersion", minSupportedVersion);
    writer.member("changelog", changelog);
    writer.member("downloadUrl", downloadUrl);
    writer.endObject();
    return writer.take();
}

}  // namespace vantrel
