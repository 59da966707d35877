#pragma once

#include "Core/Uuid.h"

#include <stdexcept>
#include <string>

namespace vantrel {

// Why the Petal store refused an operation. `description()` (also `what()`)
// is the text shown to users.
class PetalStoreError : public std::runtime_error {
public:
    enum class Kind {
        missingPetal,  // no file for the requested id
        invalidPetal,  // the Petal is refused: validation error or a newer schema
        io,            // a folder or file could not be created, read, copied or written
    };

    static PetalStoreError missingPetal(const Uuid& id);
    static PetalStoreError invalidPetal(std::string text);
    static PetalStoreError io(std::string text);

    Kind kind() const { return kind_; }
    std::string description() const { return what(); }

private:
    PetalStoreError(Kind kind, const std::string& description);

    Kind kind_;
};

}  // namespace vantrel
