#pragma once


#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A text note on the canvas; takes no part in running a flow.
struct LabelDefinition {
    static constexpr double minFontSize = 12;

    // A font size below 12 (or NaN) becomes 12; files keep what they hold.
    explicit LabelDefinition(std::string text = "Label", double fontSize = 16, std::string name = "Label");

    std::string text;
    double fontSize;
    std::string name;

    void write(json::Writer& writer) const;
    static LabelDefinition fromJson(const json::Reader& reader);
};

}  // namespace vantrel
