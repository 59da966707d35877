#pragma once

#include <string>

namespace vantrel {

// The desktop's clipboard, as far as actions write to it.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Replaces whatever the clipboard held by `text`, offered as plain text
    // and nothing else, so that no application pastes it as markup.
    virtual void setPlainText(const std::string& text) = 0;
};

}  // namespace vantrel
