#include "Core/Json/JsonError.h"

namespace vantrel::json {

namespace {

std::string joined(const std::string& path, const std::string& description)
{
    return path.empty() ? description : path + ": " + description;
}

}  // namespace

DecodeError::DecodeError(std::string path, std::string description)
    : std::runtime_error(joined(path, description)), path_(std::move(path)), description_(std::move(description))
{
}

EncodeError::EncodeError(std::string path, std::string description)
    : std::runtime_error(joined(path, description)), path_(std::move(path)), description_(std::move(description))
{
}

}  // namespace vantrel::json
