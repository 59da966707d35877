#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

// The plain console lines of the running program ("✅ ...", "❌ ..."), one a
// line on standard output. Tests divert them to read what was said.
class ConsoleLog {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void write(std::string_view line);
    // Replaces where lines go; an empty sink restores standard output.
    // Returns the previous sink.
    static Sink setSink(Sink sink);
};

}  // namespace vantrel
