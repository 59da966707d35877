#pragma once

#include <string>
#include <utility>

namespace vantrel {

// What became of a request to show a Petal: shown, or why not (the text the
// system log line "Petal present failed: " continues with).
struct PetalPresentationResult {
    bool shown = false;
    std::string failure;

    static PetalPresentationResult success() { return {true, {}}; }
    static PetalPresentationResult failed(std::string why) { return {false, std::move(why)}; }

    friend bool operator==(const PetalPresentationResult&, const PetalPresentationResult&) = default;
};

}  // namespace vantrel
