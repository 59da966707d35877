#include "Core/Json/JsonReader.h"

#include "Core/CountedNoun.h"
#include "Core/Json/JsonNumber.h"
#include "Core/Json/Utf8.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstring>
#include <utility>

namespace vantrel::json {

namespace {

// No document of ours nests anywhere near this deep. The parser and the
// error-path search both recurse once per level, so a hostile file of a
// million brackets would overflow the stack instead of failing.
constexpr std::size_t maxNestingDepth = 512;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What one pass over the text outside its strings finds before parsing.
struct TextSurvey {
    bool nestsTooDeeply = false;
    // Numbers with an exponent of a hundred or more, or three hundred digits
    // before the point: the parser refuses some of these as too big even
    // when their value is small ("0e400"), so they are rewritten first.
    std::vector<std::pair<std::size_t, std::size_t>> wideNumbers;  // offset, length
};

TextSurvey survey(std::string_view text)
{
    TextSurvey found;
    std::size_t depth = 0;
    const char* const begin = text.data();
    const char* p = begin;
    const char* const end = p + text.size();
    while (p < end) {
        const char c = *p;
        if (c == '-' || isDigit(c)) {
            const char* const start = p;
            if (*p == '-') ++p;
            const char* const integer = p;
            while (p < end && isDigit(*p)) ++p;
            bool wide = p - integer >= 300;
            if (p < end && *p == '.')
                for (++p; p < end && isDigit(*p);) ++p;
            if (p < end && (*p == 'e' || *p == 'E')) {
                ++p;
                const bool negative = p < end && *p == '-';
                if (p < end && (*p == '+' || *p == '-')) ++p;
                while (p < end && *p == '0') ++p;
                const char* const digits = p;
                while (p < end && isDigit(*p)) ++p;
                wide = wide || (!negative && p - digits >= 3);
            }
            if (wide)
                found.wideNumbers.emplace_back(static_cast<std::size_t>(start - begin),
                                               static_cast<std::size_t>(p - start));
            if (p == start) ++p;
            continue;
        }
        ++p;
        switch (c) {
        case '"':
            // Skip the string: find its closing quote, one not escaped by an
            // odd run of backslashes. Unterminated text is the parser's to report.
            for (;;) {
                const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
                if (!quote) return found;
                std::size_t backslashes = 0;
                for (const char* b = quote; b > p && b[-1] == '\\'; --b) ++backslashes;
                p = quote + 1;
                if (backslashes % 2 == 0) break;
            }
            break;
        case '[':
        case '{':
            if (++depth > maxNestingDepth) {
                found.nestsTooDeeply = true;
                return found;
            }
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return found;
}

// The text with each wide number that has a finite value written in a
// compact form of that same value, padded with spaces to keep every later
// byte where it was. Wide numbers too large for a double stay for the
// parser to refuse.
std::string compactWideNumbers(std::string_view text, const TextSurvey& found)
{
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (const auto& [offset, length] : found.wideNumbers) {
        const std::string_view original = text.substr(offset, length);
        const auto number = convertNumber(original);
        const double* value = number ? std::get_if<double>(&*number) : nullptr;
        if (!value) continue;
        std::string compact = compactNumberText(*value);
        if (compact.size() < length) compact.resize(length, ' ');
        out.append(text.substr(copied, offset - copied));
        out += compact;
        copied = offset + length;
    }
    out.append(text.substr(copied));
    return out;
}

// Builds the document from the parser's events. The parser hands numbers
// over as text, which our exact converter reads; RapidJSON's own full-precision
// conversion misreads and even crashes on some long numbers.
class DocumentBuilder {
public:
    DocumentBuilder(rapidjson::Document& document, bool checkSurrogates)
        : document_(document), checkSurrogates_(checkSurrogates)
    {
    }

    // Why a handler refused the text, when one did.
    std::optional<rapidjson::ParseErrorCode> refusal() const { return refusal_; }

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned i) { return document_.Uint(i); }
    bool Int64(std::int64_t i) { return document_.Int64(i); }
    bool Uint64(std::uint64_t i) { return document_.Uint64(i); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        const auto number = convertNumber(std::string_view(text, length));
        if (!number) return refuse(rapidjson::kParseErrorNumberTooBig);
        if (const auto* u = std::get_if<std::uint64_t>(&*number)) return document_.Uint64(*u);
        if (const auto* i = std::get_if<std::int64_t>(&*number)) return document_.Int64(*i);
        return document_.Double(std::get<double>(*number));
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy)
    {
        if (checkSurrogates_ && holdsUnpairedSurrogate(text, length)) return refuse(rapidjson::kParseErrorStringUnicodeSurrogateInvalid);
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return String(text, length, copy); }
    bool StartObject() { return document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return document_.EndObject(members); }
    bool StartArray() { return document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return document_.EndArray(elements); }

private:
    bool refuse(rapidjson::ParseErrorCode code)
    {
        refusal_ = code;
        return false;
    }

    // The parser refuses a lone high surrogate escape but lets a lone low one
    // ("\udc00") through as the three bytes ED B0..BF, which are not UTF-8 and
    // would be written back as something else. The text itself was checked to
    // be UTF-8, so those bytes can only come from such an escape.
    static bool holdsUnpairedSurrogate(const char* text, std::size_t length)
    {
        const char* p = text;
        const char* const end = text + length;
        while (const auto* found = static_cast<const char*>(std::memchr(p, '\xED', static_cast<std::size_t>(end - p)))) {
            if (found + 1 < end && static_cast<unsigned char>(found[1]) >= 0xA0) return true;
            p = found + 1;
        }
        return false;
    }

    rapidjson::Document& document_;
    bool checkSurrogates_;
    std::optional<rapidjson::ParseErrorCode> refusal_;
};

// Whether the text holds a \u escape in the surrogate range D800-DFFF. Our
// documents rarely hold any, and then no string needs a closer look.
bool holdsSurrogateEscapes(std::string_view text)
{
    for (std::size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 1)) {
        if (at + 3 >= text.size()) break;
        const char high = text[at + 2];
        const char next = static_cast<char>(text[at + 3] | 0x20);  // lower case
        if ((high == 'd' || high == 'D') && next >= '8' && next <= 'f' && (next <= '9' || next >= 'a')) return true;
    }
    return false;
}

// Parses `text` into `document` through the builder above.
class ParseRun {
public:
    explicit ParseRun(std::string_view text) : text_(text) {}

    bool operator()(rapidjson::Document& document)
    {
        DocumentBuilder builder(document, holdsSurrogateEscapes(text_));
        rapidjson::MemoryStream memory(text_.data(), text_.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(memory);
        rapidjson::Reader reader;
        result_ = reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
        if (result_.Code() == rapidjson::kParseErrorTermination && builder.refusal())
            result_.Set(*builder.refusal(), result_.Offset());
        return !result_.IsError();
    }

    const rapidjson::ParseResult& result() const { return result_; }

private:
    std::string_view text_;
    rapidjson::ParseResult result_;
};

}  // namespace

Document parse(std::string_view text)
{
    const TextSurvey found = survey(text);
    if (found.nestsTooDeeply)
        throw DecodeError({}, "not valid JSON: nested deeper than " + std::to_string(maxNestingDepth) + " levels");
    // Checked here rather than by the parser, whose check runs a character
    // at a time and cost a sixth of reading a large graph.
    if (!isValidUtf8(text)) throw DecodeError({}, "not valid JSON: the text is not valid UTF-8");
    std::string compacted;
    if (!found.wideNumbers.empty()) {
        compacted = compactWideNumbers(text, found);
        text = compacted;
    }
    Document document;
    ParseRun run(text);
    document.document_.Populate(run);
    if (run.result().IsError()) {
        throw DecodeError({}, std::string("not valid JSON: ") + rapidjson::GetParseError_En(run.result().Code())
                                  + " (at byte " + std::to_string(run.result().Offset()) + ")");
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
        fail("expected at least " + countedNoun(index + 1, "element", "elements") + ", found "
             + std::to_string(value_->Size()));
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
