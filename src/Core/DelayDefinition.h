#pragma once


#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A pause in a chain: what follows the node runs `delaySeconds` later.
struct DelayDefinition {
    static constexpr double minDelaySeconds = 0.001;

    // A delay below 1 ms (or NaN) becomes 1 ms; files keep what they hold.
    DelayDefinition(double delaySeconds, std::string name);

    double delaySeconds;
    std::string name;

    void write(json::Writer& writer) const;
    static DelayDefinition fromJson(const json::Reader& reader);
};

}  // namespace vantrel
