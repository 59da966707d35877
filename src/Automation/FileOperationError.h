#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

// A folder could not be created, a file not copied or written while an
// automation service replaced a file. The text says which and why.
class FileOperationError : public std::runtime_error {
public:
    explicit FileOperationError(const std::string& description) : std::runtime_error(description) {}

    std::string description() const { return what(); }
};

}  // namespace vantrel
