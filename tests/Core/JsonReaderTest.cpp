#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

using namespace vantrel;
using json::DecodeError;
using json::Reader;

namespace {

// Runs `read` on the parsed text and returns the error it throws.
template <class Read>
DecodeError decodeError(const std::string& text, Read read)
{
    const json::Document document = json::parse(text);
    try {
        read(Reader(document));
    } catch (const DecodeError& error) {
        return error;
    }
    ADD_FAILURE() << "no error for " << text;
    return DecodeError({}, {});
}

// The numbers of a JSON array.
std::vector<double> numbers(const std::string& text)
{
    const json::Document document = json::parse(text);
    std::vector<double> out;
    for (const Reader& element : Reader(document).elements()) out.push_back(element.number());
    return out;
}

}  // namespace

TEST(JsonReader, IntegersMustFitTheirField)
{
    const json::Document doc = json::parse(R"({"u8": 255, "big": 300, "neg": -1, "i32": -2147483648,
                                     "u64": 18446744073709551615, "whole": 7.0, "half": 7.5})");
    const Reader r(doc);
    EXPECT_EQ(r.get<std::uint8_t>("u8"), 255);
    EXPECT_EQ(r.get<std::int32_t>("i32"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.get<std::uint64_t>("u64"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(r.get<std::int64_t>("whole"), 7);

    EXPECT_THROW(r.get<std::uint8_t>("big"), DecodeError);
    EXPECT_THROW(r.get<std::uint64_t>("neg"), DecodeError);
    EXPECT_THROW(r.get<std::int64_t>("u64"), DecodeError);
    EXPECT_THROW(r.get<std::int64_t>("half"), DecodeError);
}

TEST(JsonReader, MembersComeInDocumentOrderWithTheirPaths)
{
    const json::Document doc = json::parse(R"({"map": {"b": 1, "": 2, "a/b": "x"}, "list": []})");
    const auto members = Reader(doc)["map"].members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[1].first, "");
    EXPECT_EQ(members[2].first, "a/b");
    EXPECT_EQ(members[0].second.integer<int>(), 1);
    EXPECT_EQ(decodeError(R"({"map": {"k": true}})", [](const Reader& r) { r["map"].members()[0].second.string(); })
                  .path(),
              "map.k");
    EXPECT_THROW(Reader(doc)["list"].members(), DecodeError);
}

TEST(JsonReader, ErrorsNameTheKeyPath)
{
    const auto error = decodeError(R"({"nodes": [{"a": 1}, {"a": {"status": 300}}]})", [](const Reader& r) {
        r["nodes"].elements()[1]["a"].get<std::uint8_t>("status");
    });
    EXPECT_EQ(error.path(), "nodes[1].a.status");
    EXPECT_EQ(std::string(error.what()), "nodes[1].a.status: 300 is out of range for an unsigned 8-bit integer");

    const auto missing = decodeError(R"({"a": {}})", [](const Reader& r) { r["a"]["name"]; });
    EXPECT_EQ(missing.path(), "a.name");
    EXPECT_EQ(missing.description(), "required key is missing");

    const auto wrongType = decodeError(R"({"a": "x"})", [](const Reader& r) { r.get<bool>("a"); });
    EXPECT_EQ(std::string(wrongType.what()), "a: expected a boolean, found a string");

    // Counts read "1 element", "2 elements".
    const auto empty = decodeError(R"({"a": []})", [](const Reader& r) { r["a"].element(0); });
    EXPECT_EQ(empty.description(), "expected at least 1 element, found 0");
    const auto tooShort = decodeError(R"({"a": [1]})", [](const Reader& r) { r["a"].element(1); });
    EXPECT_EQ(tooShort.description(), "expected at least 2 elements, found 1");
}

TEST(JsonReader, TellsAbsentFromNull)
{
    const json::Document doc = json::parse(R"({"present": 1, "null": null})");
    const Reader r(doc);
    EXPECT_TRUE(r.contains("null"));
    EXPECT_FALSE(r.hasValue("null"));
    EXPECT_FALSE(r.contains("absent"));
    EXPECT_FALSE(r.getOptional<int>("null"));
    EXPECT_FALSE(r.getOptional<int>("absent"));
    EXPECT_EQ(r.getOptional<int>("present"), 1);
    // A required key that is null is present, so the failure is its type.
    EXPECT_THROW(r.get<int>("null"), DecodeError);
}

TEST(JsonReader, MalformedTextIsADecodeError)
{
    EXPECT_THROW(json::parse("{\"a\": "), DecodeError);
    EXPECT_THROW(json::parse(""), DecodeError);
    EXPECT_THROW(json::decodeDocument<std::string>("[1"), DecodeError);
    // Text that is not UTF-8 (a lone continuation byte, an overlong form, a surrogate).
    for (const char* text : {"\"\x80\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\""})
        EXPECT_THROW(json::parse(text), DecodeError) << text;
    EXPECT_EQ(json::decodeDocument<std::string>("\"h\xC3\xA9llo \xF0\x9F\x91\x8D\""), "h\xC3\xA9llo \xF0\x9F\x91\x8D");
}

TEST(JsonReader, DeepNestingIsADecodeErrorNotACrash)
{
    const std::size_t deep = 1'000'000;
    EXPECT_THROW(json::parse(std::string(deep, '[') + std::string(deep, ']')), DecodeError);
    EXPECT_THROW(json::parse(R"({"a":)" + std::string(deep, '{')), DecodeError);
    // Brackets inside strings are text, not nesting.
    EXPECT_NO_THROW(json::parse("\"" + std::string(deep, '[') + "\""));
    EXPECT_NO_THROW(json::parse(R"(["\\", "\"[", "\\\"{{"])"));
    // An escaped backslash ends its string; the brackets after it count.
    const auto afterBackslash = [](std::size_t levels) {
        return R"(["\\",)" + std::string(levels, '[') + std::string(levels, ']') + "]";
    };
    EXPECT_NO_THROW(json::parse(afterBackslash(511)));
    EXPECT_THROW(json::parse(afterBackslash(512)), DecodeError);
    EXPECT_NO_THROW(json::parse(std::string(512, '[') + std::string(512, ']')));
    EXPECT_THROW(json::parse(std::string(513, '[') + std::string(513, ']')), DecodeError);
}

TEST(JsonReader, NumbersReadAsTheNearestDoubleWhateverTheirText)
{
    const std::string zeros(400, '0');
    struct Case {
        std::string text;
        double value;
    };
    const std::vector<Case> cases{
        // Zero with an exponent or many fraction digits is zero.
        {"0e88", 0.0},
        {"0e38", 0.0},
        {"0.0e300", 0.0},
        {"0." + std::string(40, '0'), 0.0},
        {"0e400", 0.0},
        {"0E+0400", 0.0},
        // Too small to tell from zero: zero, with its sign.
        {"1e-400", 0.0},
        {"-0e400", -0.0},
        {"2e-324", 0.0},
        // The edges of the range, and values whose text is far longer than
        // a double's digits.
        {"5e-324", 5e-324},
        {"3e-324", 5e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"-1.7976931348623157e308", -1.7976931348623157e308},
        {"1" + zeros + "e-400", 1.0},
        {"0." + zeros + "1e401", 1.0},
        {"0." + zeros + "25e400", 0.25},
        {"12e306", 1.2e307},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.1", 0.1},
        {"-12.25", -12.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const double read = json::decodeDocument<double>(c.text);
        EXPECT_EQ(read, c.value);
        EXPECT_EQ(std::signbit(read), std::signbit(c.value));
        // The same number inside a document.
        EXPECT_EQ(numbers("[1, " + c.text + ", 2]"), (std::vector<double>{1, c.value, 2}));
    }
}

TEST(JsonReader, NumbersBeyondADoubleAreRefusedNotMisread)
{
    for (const std::string& text : std::vector<std::string>{"777772771e308", "1e309", "1.7976931348623159e308", "-1e400", "0.1e310",
                                   std::string("1") + std::string(400, '0'), std::string("[1e99999999999999999999]")}) {
        SCOPED_TRACE(text.substr(0, 60));
        try {
            json::parse(text);
            ADD_FAILURE() << "read";
        } catch (const DecodeError& error) {
            EXPECT_NE(std::string(error.what()).find("Number too big"), std::string::npos) << error.what();
        }
    }
}

TEST(JsonReader, WholeNumbersKeepTheirExactValueAndWidthRules)
{
    // Past 2^53 a double would round these.
    EXPECT_EQ(json::decodeDocument<std::uint64_t>("9007199254740993"), 9007199254740993u);
    EXPECT_EQ(json::decodeDocument<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // A whole number written with an exponent or a zero fraction is whole.
    EXPECT_EQ(json::decodeDocument<std::uint8_t>("1e2"), 100);
    EXPECT_EQ(json::decodeDocument<int>("0e400"), 0);
    EXPECT_EQ(json::decodeDocument<int>("-0"), 0);
    // Wider than 64 bits: a number, but no integer of ours holds it.
    EXPECT_EQ(json::decodeDocument<double>("18446744073709551616"), 18446744073709551616.0);
    EXPECT_THROW(json::decodeDocument<std::uint64_t>("18446744073709551616"), DecodeError);
}

TEST(JsonReader, TheLongZeroFractionThatCrashedStartUpReadsAsZero)
{
    // A 404-byte file, "0." and 402 zeros, that crashed every start when it
    // sat in graph.json or the theme's current.json.
    std::ifstream file(VANTREL_SOURCE_DIR "/fuzz/crashes/long-zero-fraction.json", std::ios::binary);
    ASSERT_TRUE(file);
    std::stringstream bytes;
    bytes << file.rdbuf();
    ASSERT_EQ(bytes.str().size(), 404u);
    EXPECT_EQ(json::decodeDocument<double>(bytes.str()), 0.0);
    EXPECT_EQ(numbers("[" + bytes.str() + "]"), std::vector<double>{0.0});
}

TEST(JsonReader, AnUnpairedSurrogateEscapeIsADecodeError)
{
    // A lone low surrogate was read as bytes that are not UTF-8 and written
    // back as U+FFFD, so the document did not read back as it was read.
    for (const char* text : {R"("\udc00")", R"("a\uDFFFb")", R"({"\udc00": 1})", R"("\ud800")", R"("\ud800x")",
                             R"("\ud800\u0041")", R"("\udc00\ud800")"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(json::parse(text), DecodeError);
    }
    // A pair is one code point; an escaped backslash before "udc00" is text.
    EXPECT_EQ(json::decodeDocument<std::string>(R"("\ud83d\udc4d")"), "\xF0\x9F\x91\x8D");
    EXPECT_EQ(json::decodeDocument<std::string>(R"("\\udc00")"), "\\udc00");
    // Whatever reads, writes back to text that reads the same.
    for (const char* text : {R"("\ud83d\udc4d \u00e9 \ud7ff \ue000")", R"("\u0000x")"}) {
        const auto read = json::decodeDocument<std::string>(text);
        EXPECT_EQ(json::decodeDocument<std::string>(json::writeDocument(read)), read);
    }
}

TEST(JsonWriter, RefusesNumbersThatAreNotFinite)
{
    json::Writer writer;
    writer.beginObject();
    writer.key("nodes");
    writer.beginArray();
    writer.beginObject();
    writer.member("x", 1.0);
    writer.endObject();
    writer.beginObject();
    try {
        writer.member("x", std::nan(""));
        FAIL() << "NaN was written";
    } catch (const json::EncodeError& error) {
        EXPECT_EQ(error.path(), "nodes[1].x");
    }
    EXPECT_THROW(json::writeDocument(std::vector<double>{1, std::numeric_limits<double>::infinity()}),
                 json::EncodeError);
}

namespace {

// A small document with nested objects and an array, written member by member.
std::string sample(json::WriteOptions options)
{
    json::Writer w(options);
    w.beginObject();
    w.member("version", 1);
    w.key("graph");
    w.beginObject();
    w.member("name", "G");
    w.member("b", std::vector<int>{1, 2});
    w.key("a");
    w.beginObject();
    w.endObject();
    w.endObject();
    w.member("petals", std::vector<int>{});
    w.endObject();
    return w.take();
}

}  // namespace

TEST(JsonWriter, KeepsOrSortsKeys)
{
    EXPECT_EQ(sample({}), R"({"version":1,"graph":{"name":"G","b":[1,2],"a":{}},"petals":[]})");
    EXPECT_EQ(sample({.sortKeys = true}), R"({"graph":{"a":{},"b":[1,2],"name":"G"},"petals":[],"version":1})");
    EXPECT_EQ(sample({.pretty = true, .sortKeys = true}),
              "{\n"
              "  \"graph\": {\n"
              "    \"a\": {},\n"
              "    \"b\": [\n"
              "      1,\n"
              "      2\n"
              "    ],\n"
              "    \"name\": \"G\"\n"
              "  },\n"
              "  \"petals\": [],\n"
              "  \"version\": 1\n"
              "}\n");
}

TEST(JsonWriter, EscapesStringsAndRepairsBrokenUtf8)
{
    const std::string text = std::string("q\"b\\n\n\x01 é 👍🏽 ") + "\xC3" + "(" + "\xFF";
    const std::string written = json::writeDocument(text);
    EXPECT_EQ(written, "\"q\\\"b\\\\n\\n\\u0001 é 👍🏽 \uFFFD(\uFFFD\"");
    EXPECT_EQ(json::decodeDocument<std::string>(written), "q\"b\\n\n\x01 é 👍🏽 \uFFFD(\uFFFD");
}

TEST(JsonWriter, NumbersRoundTrip)
{
    for (double d : {0.0, 200.0, -12.25, 0.1, 1e21, 5e-324, 1.7976931348623157e308, 2.0 / 3.0}) {
        const std::string text = json::writeDocument(d);
        EXPECT_EQ(json::decodeDocument<double>(text), d) << text;
    }
    EXPECT_EQ(json::writeDocument(200.0), "200.0");
    EXPECT_EQ(json::writeDocument(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(json::writeDocument(std::int8_t{-5}), "-5");
}
