#pragma once

#include <stdexcept>
#include <string>

namespace vantrel::json {

// A document could not be read. `path` names the offending value the way a
// user would find it in the file ("nodes[3].kind.trigger.name"; empty for
// the document itself); `description` says what is wrong with it.
class DecodeError : public std::runtime_error {
public:
    DecodeError(std::string path, std::string description);

    const std::string& path() const { return path_; }
    const std::string& description() const { return description_; }

private:
    std::string path_;
    std::string description_;
};

// A value could not be written (for example a number that is not finite,
// which JSON cannot hold).
class EncodeError : public std::runtime_error {
public:
    EncodeError(std::string path, std::string description);

    const std::string& path() const { return path_; }
    const std::string& description() const { return description_; }

private:
    std::string path_;
    std::string description_;
};

}  // namespace vantrel::json
