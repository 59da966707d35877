#pragma once

#include <cstddef>
#include <string_view>

namespace vantrel::json {

// Length of the valid UTF-8 sequence starting at `text[i]` (1 for ASCII), or
// 0 when the bytes there are not valid UTF-8 (overlong forms, surrogates and
// code points past U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i);

// Whether the whole text is valid UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace vantrel::json
