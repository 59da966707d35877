#pragma once

#include "Platform/Clipboard.h"

namespace vantrel {

// The desktop's clipboard through Qt (the CLIPBOARD selection on X11).
class DesktopClipboard final : public Clipboard {
public:
    // Offers the text as text/plain only: no HTML or rich text that a
    // receiving application could prefer and interpret.
    void setPlainText(const std::string& text) override;
};

}  // namespace vantrel
