#pragma once

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// What every fuzz target checks beyond "no crash, no sanitizer report":
// a document that reads writes, what it writes reads back as what was read
// (where the type can tell), and writes the same text again. A file that
// loads but cannot be saved, or that changes on every save, loses the
// user's work.
namespace vantrel::fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// The text `value` writes; a value that was read must be writable.
template <class T>
std::string writeOrFail(const T& value, json::WriteOptions options)
{
    try {
        return json::writeDocument(value, options);
    } catch (const json::EncodeError& error) {
        fail("a document that reads cannot be written", error.what());
    }
}

// Reads `input` with `read` (json::DecodeError: not a document, fine), then
// checks that writing and reading again comes back to the same text.
template <class Read>
void checkRoundTrip(std::string_view input, Read read, json::WriteOptions options = {})
{
    std::optional<decltype(read(input))> first;
    try {
        first.emplace(read(input));
    } catch (const json::DecodeError&) {
        return;
    }
    const std::string written = writeOrFail(*first, options);
    std::optional<decltype(read(input))> second;
    try {
        second.emplace(read(written));
    } catch (const json::DecodeError& error) {
        fail("what was written does not read back", std::string(error.what()) + "\n" + written);
    }
    if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(*first)>>) {
        if (!(*first == *second)) fail("what was written reads back as something else", written);
    }
    const std::string again = writeOrFail(*second, options);
    if (again != written) fail("what was read back writes differently", written + "\n---\n" + again);
}

}  // namespace vantrel::fuzz
