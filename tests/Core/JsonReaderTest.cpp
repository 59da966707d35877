#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrel;
using json::DecodeError;
using json::Reader;

namespace {

// Runs `read` on the parsed text and returns the error it throws.
template <class Read>
DecodeError decodeError(const std::string& text, Read read)
{
    const Json document = json::parse(text);
    try {
        read(Reader(document));
    } catch (const DecodeError& error) {
        return error;
    }
    ADD_FAILURE() << "no error for " << text;
    return DecodeError({}, {});
}

}  // namespace

TEST(JsonReader, IntegersMustFitTheirField)
{
    const Json doc = json::parse(R"({"u8": 255, "big": 300, "neg": -1, "i32": -2147483648,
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
}

TEST(JsonReader, TellsAbsentFromNull)
{
    const Json doc = json::parse(R"({"present": 1, "null": null})");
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
}

TEST(JsonWriter, RefusesNumbersThatAreNotFinite)
{
    Json doc = Json::object();
    doc["nodes"] = Json::array({Json{{"x", 1.0}}, Json{{"x", std::nan("")}}});
    try {
        json::write(doc);
        FAIL() << "NaN was written";
    } catch (const json::EncodeError& error) {
        EXPECT_EQ(error.path(), "nodes[1].x");
    }
    doc["nodes"][1]["x"] = std::numeric_limits<double>::infinity();
    EXPECT_THROW(json::write(doc), json::EncodeError);
}

TEST(JsonWriter, KeepsOrWritesSortedKeys)
{
    Json doc = Json::object();
    doc["version"] = 1;
    doc["graph"] = Json::object();
    EXPECT_EQ(json::write(doc), R"({"version":1,"graph":{}})");
    EXPECT_EQ(json::write(doc, {.sortKeys = true}), R"({"graph":{},"version":1})");
}
