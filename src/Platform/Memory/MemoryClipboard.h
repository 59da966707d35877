#pragma once

#include "Platform/Clipboard.h"

#include <vector>

namespace vantrel {

// Records every text put on the clipboard.
class MemoryClipboard final : public Clipboard {
public:
    std::vector<std::string> texts;

    void setPlainText(const std::string& text) override { texts.push_back(text); }
};

}  // namespace vantrel
