// The update manifest a server answers with.
#include "FuzzSupport.h"

#include "Infrastructure/UpdateManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    std::optional<UpdateManifest> manifest;
    try {
        manifest = UpdateManifest::decode(fuzz::text(data, size));
    } catch (const json::DecodeError&) {
        return 0;
    }
    // Its four texts survive being written and read.
    if (UpdateManifest::decode(manifest->toJson()) != *manifest) fuzz::fail("the manifest changed", manifest->toJson());
    return 0;
}
