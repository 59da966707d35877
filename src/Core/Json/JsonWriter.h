#pragma once

#include "Core/Json/Json.h"

#include <string>

namespace vantrel::json {

struct WriteOptions {
    bool pretty = false;    // two-space indentation
    bool sortKeys = false;  // keys of every object sorted by name
};

// Turns a document into text. A number that is not finite fails with an
// EncodeError naming its path: JSON cannot hold it, and writing `null` in its
// place would leave a file that no longer reads.
std::string write(const Json& document, WriteOptions options = {});

// Throws the EncodeError that `write` would throw, without producing text.
void checkWritable(const Json& document);

}  // namespace vantrel::json
