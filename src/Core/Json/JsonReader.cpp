#include "Core/Json/JsonReader.h"

namespace vantrel::json {

const char* typeName(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: break;
    }
    return "nothing";
}

Json parse(std::string_view text)
{
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw DecodeError({}, "not valid JSON (at byte " + std::to_string(error.byte) + ")");
    }
}

namespace {

// Finds where `target` sits inside `node` by address; only run on failure.
bool findPath(const Json& node, const Json* target, std::string& path)
{
    if (&node == target) return true;
    const auto length = path.size();
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (!path.empty()) path += '.';
            path += it.key();
            if (findPath(it.value(), target, path)) return true;
            path.resize(length);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            path += '[' + std::to_string(i) + ']';
            if (findPath(node[i], target, path)) return true;
            path.resize(length);
        }
    }
    return false;
}

}  // namespace

std::string Reader::path() const
{
    std::string out;
    findPath(*root_, value_, out);
    return out;
}

std::string Reader::childPath(std::string_view key) const
{
    std::string out = path();
    if (!out.empty()) out += '.';
    out += key;
    return out;
}

void Reader::fail(const std::string& description) const
{
    throw DecodeError(path(), description);
}

void Reader::failType(const char* expected) const
{
    fail(std::string("expected ") + expected + ", found " + typeName(*value_));
}

void Reader::failRange(std::string_view widthName) const
{
    fail(value_->dump() + " is out of range for " + std::string(widthName));
}

const Json& Reader::object() const
{
    if (!value_->is_object()) failType("an object");
    return *value_;
}

bool Reader::contains(std::string_view key) const
{
    const Json& obj = object();
    return obj.find(key) != obj.end();
}

bool Reader::hasValue(std::string_view key) const
{
    const Json& obj = object();
    const auto it = obj.find(key);
    return it != obj.end() && !it->is_null();
}

Reader Reader::operator[](std::string_view key) const
{
    const Json& obj = object();
    const auto it = obj.find(key);
    if (it == obj.end()) throw DecodeError(childPath(key), "required key is missing");
    return Reader(*root_, *it);
}

std::optional<Reader> Reader::optional(std::string_view key) const
{
    const Json& obj = object();
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return std::nullopt;
    return Reader(*root_, *it);
}

std::vector<Reader> Reader::elements() const
{
    if (!value_->is_array()) failType("an array");
    std::vector<Reader> result;
    result.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) result.push_back(Reader(*root_, (*value_)[i]));
    return result;
}

Reader Reader::element(std::size_t index) const
{
    if (!value_->is_array()) failType("an array");
    if (index >= value_->size())
        fail("expected at least " + std::to_string(index + 1) + " elements, found " + std::to_string(value_->size()));
    return Reader(*root_, (*value_)[index]);
}

std::string Reader::string() const
{
    if (!value_->is_string()) failType("a string");
    return value_->get<std::string>();
}

bool Reader::boolean() const
{
    if (!value_->is_boolean()) failType("a boolean");
    return value_->get<bool>();
}

double Reader::number() const
{
    if (!value_->is_number()) failType("a number");
    const double d = value_->get<double>();
    if (!std::isfinite(d)) fail("number is not finite");
    return d;
}

}  // namespace vantrel::json
