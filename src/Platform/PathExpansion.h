#pragma once

#include <QString>

namespace vantrel {

// Expands a leading "~" (the user's home folder) or "~name" (that user's home
// folder, from the password database). A path that starts otherwise, or
// names a user the system does not know, comes back unchanged.
class PathExpansion {
public:
    static QString expandTilde(const QString& path);
};

}  // namespace vantrel
