#include "Core/Json/JsonReader.h"

#include "Core/Json/Utf8.h"

#include <rapidjson/error/en.h>

#include <cstring>

namespace vantrel::json {

namespace {

// No document of ours nests anywhere near this deep. The parser and the
// error-path search both recurse once per level, so a hostile file of a
// million brackets would overflow the stack instead of failing.
constexpr std::size_t maxNestingDepth = 512;

bool nestsTooDeeply(std::string_view text)
{
    std::size_t depth = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        switch (*p++) {
        case '"':
            // Skip the string: find its closing quote, one not escaped by an
            // odd run of backslashes. Unterminated text is the parser's to report.
            for (;;) {
                const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
                if (!quote) return false;
                std::size_t backslashes = 0;
                for (const char* b = quote; b > p && b[-1] == '\\'; --b) ++backslashes;
                p = quote + 1;
                if (backslashes % 2 == 0) break;
            }
            break;
        case '[':
        case '{':
            if (++depth > maxNestingDepth) return true;
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return false;
}

}  // namespace

Document parse(std::string_view text)
{
    if (nestsTooDeeply(text))
        throw DecodeError({}, "not valid JSON: nested deeper than " + std::to_string(maxNestingDepth) + " levels");
    // Checked here rather than by the parser, whose check runs a character
    // at a time and cost a sixth of reading a large graph.
    if (!isValidUtf8(text)) throw DecodeError({}, "not valid JSON: the text is not valid UTF-8");
    Document document;
    constexpr unsigned flags = rapidjson::kParseFullPrecisionFlag;
    document.document_.Parse<flags>(text.data(), text.size());
    if (document.document_.HasParseError()) {
        throw DecodeError({}, std::string("not valid JSON: ")
                                  + rapidjson::GetParseError_En(document.document_.GetParseError()) + " (at byte "
                                  + std::to_string(document.document_.GetErrorOffset()) + ")");
    }
    return document;
}

const char* typeName(const Value& value)
{
    switch (value.GetType()) {
    case rapidjson::kNullType: return "null";
    case rapidjson::kFalseType:
    case rapidjson::kTrueType: return "a boolean";
    case rapidjson::kObjectType: return "an object";
    case rapidjson::kArrayType: return "an array";
    case rapidjson::kStringType: return "a string";
    case rapidjson::kNumberType: return value.IsDouble() ? "a number" : "an integer";
    }
    return "nothing";
}

namespace {

// Finds where `target` sits inside `node` by address; only run on failure.
bool findPath(const Value& node, const Value* target, std::string& path)
{
    if (&node == target) return true;
    const auto length = path.size();
    if (node.IsObject()) {
        for (auto it = node.MemberBegin(); it != node.MemberEnd(); ++it) {
            if (!path.empty()) path += '.';
            path.append(it->name.GetString(), it->name.GetStringLength());
            if (findPath(it->value, target, path)) return true;
            path.resize(length);
        }
    } else if (node.IsArray()) {
        for (rapidjson::SizeType i = 0; i < node.Size(); ++i) {
            path += '[' + std::to_string(i) + ']';
            if (findPath(node[i], target, path)) return true;
            path.resize(length);
        }
    }
    return false;
}

std::string numberText(const Value& value)
{
    if (value.IsUint64()) return std::to_string(value.GetUint64());
    if (value.IsInt64()) return std::to_string(value.GetInt64());
    if (value.IsNumber()) return std::to_string(value.GetDouble());
    return typeName(value);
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
    fail(numberText(*value_) + " is out of range for " + std::string(widthName));
}

const Value& Reader::object() const
{
    if (!value_->IsObject()) failType("an object");
    return *value_;
}

const Value* Reader::findMember(std::string_view key) const
{
    const Value& obj = object();
    for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it) {
        if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == key) return &it->value;
    }
    return nullptr;
}

bool Reader::contains(std::string_view key) const { return findMember(key) != nullptr; }

bool Reader::hasValue(std::string_view key) const
{
    const Value* member = findMember(key);
    return member && !member->IsNull();
}

Reader Reader::operator[](std::string_view key) const
{
    const Value* member = findMember(key);
    if (!member) throw DecodeError(childPath(key), "required key is missing");
    return Reader(*root_, *member);
}

std::optional<Reader> Reader::optional(std::string_view key) const
{
    const Value* member = findMember(key);
    if (!member || member->IsNull()) return std::nullopt;
    return Reader(*root_, *member);
}

std::vector<std::pair<std::string, Reader>> Reader::members() const
{
    const Value& obj = object();
    std::vector<std::pair<std::string, Reader>> result;
    result.reserve(obj.MemberCount());
    for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it)
        result.emplace_back(std::string(it->name.GetString(), it->name.GetStringLength()), Reader(*root_, it->value));
    return result;
}

std::vector<Reader> Reader::elements() const
{
    if (!value_->IsArray()) failType("an array");
    std::vector<Reader> result;
    result.reserve(value_->Size());
    for (const Value& element : value_->GetArray()) result.push_back(Reader(*root_, element));
    return result;
}

Reader Reader::element(std::size_t index) const
{
    if (!value_->IsArray()) failType("an array");
    if (index >= value_->Size())
        fail("expected at least " + std::to_string(index + 1) + " elements, found " + std::to_string(value_->Size()));
    return Reader(*root_, (*value_)[static_cast<rapidjson::SizeType>(index)]);
}

std::string Reader::string() const
{
    if (!value_->IsString()) failType("a string");
    return std::string(value_->GetString(), value_->GetStringLength());
}

bool Reader::boolean() const
{
    if (!value_->IsBool()) failType("a boolean");
    return value_->GetBool();
}

double Reader::number() const
{
    if (!value_->IsNumber()) failType("a number");
    return value_->GetDouble();  // the parser accepts finite numbers only
}

}  // namespace vantrel::json
