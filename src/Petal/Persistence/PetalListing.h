#pragma once

#include "Petal/Models/PetalDefinition.h"

#include <QString>

#include <string>
#include <vector>

namespace vantrel {

// The Petals of the Petal folder, with the files that could not be taken in.
// One unreadable file must not hide the others, so such a file is set aside
// here, for callers to show, instead of failing the whole list.
struct PetalListing {
    struct SkippedFile {
        QString path;
        std::string reason;  // readable, for showing to the user
    };

    std::vector<PetalDefinition> petals;  // sorted by name
    std::vector<SkippedFile> skipped;     // listing order
};

}  // namespace vantrel
