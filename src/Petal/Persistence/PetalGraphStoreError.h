#pragma once

#include "Core/Uuid.h"

#include <stdexcept>
#include <string>

namespace vantrel {

// Why the Petal graph store refused an operation. `description()` (also
// `what()`) is the text shown to users.
class PetalGraphStoreError : public std::runtime_error {
public:
    enum class Kind {
        notFound,      // the entry has no graph file yet
        encodeFailed,  // the graph holds a value JSON cannot carry
        decodeFailed,  // the file is not a graph
        io,            // the folder or file could not be created, read or written
    };

    static PetalGraphStoreError notFound(const Uuid& entryID);
    static PetalGraphStoreError encodeFailed();
    static PetalGraphStoreError decodeFailed();
    static PetalGraphStoreError io(std::string text);

    Kind kind() const { return kind_; }
    std::string description() const { return what(); }

private:
    PetalGraphStoreError(Kind kind, const std::string& description);

    Kind kind_;
};

}  // namespace vantrel
