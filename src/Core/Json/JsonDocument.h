#pragma once

#include <rapidjson/document.h>

#include <string_view>

namespace vantrel::json {

using Value = rapidjson::Value;

// A parsed JSON text. Values read from it stay valid as long as it lives.
class Document {
public:
    const Value& root() const { return document_; }

private:
    friend Document parse(std::string_view text);
    rapidjson::Document document_;
};

// Parses JSON text (strict: valid UTF-8, no NaN literals, one value); any
// fault is a DecodeError.
Document parse(std::string_view text);

}  // namespace vantrel::json
