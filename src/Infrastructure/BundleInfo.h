#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// The version texts the build gives the application: the short version that
// update checks compare and the build number shown beside it. Either may be
// missing from a build.
struct BundleInfo {
    std::optional<QString> shortVersion;
    std::optional<QString> buildVersion;

    // The texts of this build.
    static BundleInfo main();
    // The short version, "1.0.0" when the build has none.
    QString currentVersion() const;
};

}  // namespace vantrel
