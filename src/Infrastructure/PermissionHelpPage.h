#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace vantrel {

// The help page shipped inside the application that tells what Vantrel
// checks before it sends or watches input (XTEST, XInput 2), what the
// touchpad reader needs, and where the input modules are looked for.
// Browsers cannot read the application's resources, so the page is written
// to the cache folder and opened from there.
class PermissionHelpPage {
public:
    static constexpr const char* sendingInputSection = "sending-input";
    static constexpr const char* watchingInputSection = "watching-input";
    static constexpr const char* inputModulesSection = "input-modules";

    // The page's HTML as shipped.
    static QByteArray contents();
    // Where the page is written for a browser to read.
    static QString location();
    // Writes the page where a browser can read it; an empty URL when that fails.
    static QUrl materialise(const QString& section);
    // Opens the page at `section` in the desktop's browser; why nothing
    // opened (a sentence for the window), none when it did.
    static std::optional<QString> open(const QString& section);
};

}  // namespace vantrel
