#pragma once

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <string>

namespace vantrel::test {

inline std::string canonical(const json::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// Two JSON texts hold the same value: objects compared whatever their key
// order, numbers by value.
inline ::testing::AssertionResult sameJson(const std::string& actual, const std::string& expected)
{
    const json::Document a = json::parse(actual);
    const json::Document b = json::parse(expected);
    if (a.root() == b.root()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual   " << canonical(a.root()) << "\nexpected " << canonical(b.root());
}

// The JSON text with one member of its top-level object left out.
inline std::string withoutKey(const std::string& text, const char* key)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    document.RemoveMember(key);
    return canonical(document);
}

template <class T>
T read(const std::string& text)
{
    return json::decodeDocument<T>(text);
}

// The reader's error for a text that must not read as T, or "" when it reads.
template <class T>
std::string readFailure(const std::string& text)
{
    try {
        json::decodeDocument<T>(text);
    } catch (const json::DecodeError& error) {
        return error.what();
    }
    return {};
}

// The error an operation throws, or a failed test when it throws none.
template <class Error, class Operation>
Error errorOf(Operation operation)
{
    try {
        operation();
    } catch (const Error& error) {
        return error;
    }
    throw std::logic_error("expected an error, none was thrown");
}

}  // namespace vantrel::test
