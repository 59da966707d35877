#pragma once

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <string>

namespace vantrel::test {

// Decodes a whole document of type T from JSON text.
template <class T>
T decode(const std::string& text)
{
    return json::decodeDocument<T>(text);
}

// The compact text a value writes, keys in its writer's order.
template <class T>
std::string encode(const T& value)
{
    return json::writeDocument(value);
}

// Decodes and returns the error message, or "" when the text decodes.
template <class T>
std::string decodeFailure(const std::string& text)
{
    try {
        json::decodeDocument<T>(text);
    } catch (const json::DecodeError& error) {
        return error.what();
    }
    return {};
}

}  // namespace vantrel::test
