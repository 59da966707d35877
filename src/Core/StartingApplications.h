#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

// An application as targets name it: its id (the desktop file id on Linux)
// and the name shown beside it.
struct NamedApplication {
    std::string id;
    std::string name;

    // The name, or `fallback` when the desktop named no application.
    std::string nameOr(std::string_view fallback) const { return name.empty() ? std::string(fallback) : name; }

    friend bool operator==(const NamedApplication&, const NamedApplication&) = default;
};

// The applications that new "Launch App" actions, new application targets
// and the built-in Petals start with: the desktop's default web browser and
// file manager. An id is empty when the desktop names none; the editors
// then ask the user to choose a running application. Applications already
// stored in files never change.
struct StartingApplications {
    NamedApplication webBrowser;
    NamedApplication fileManager;

    static constexpr std::string_view webBrowserTitle = "Web Browser";
    static constexpr std::string_view fileManagerTitle = "File Manager";

    // The source's answer, asked once on first use (empty ids without a
    // source), so nothing is read before a new target is made.
    static StartingApplications current();
    // Where `current` asks: the desktop's defaults in the application, fixed
    // values in tests. Forgets an earlier answer.
    static void setSource(std::function<StartingApplications()> source);

    friend bool operator==(const StartingApplications&, const StartingApplications&) = default;
};

}  // namespace vantrel
