#pragma once

#include "Core/StartingApplications.h"

namespace vantrel::test {

// The desktop's default applications fixed for a test: new application
// targets start with these while the object lives, with none afterwards.
class FixedStartingApplications {
public:
    static StartingApplications desktop()
    {
        return {{"firefox-esr", "Firefox ESR"}, {"org.gnome.Nautilus", "Files"}};
    }

    explicit FixedStartingApplications(StartingApplications applications = desktop())
    {
        StartingApplications::setSource([applications] { return applications; });
    }
    ~FixedStartingApplications() { StartingApplications::setSource({}); }
    FixedStartingApplications(const FixedStartingApplications&) = delete;
    FixedStartingApplications& operator=(const FixedStartingApplications&) = delete;
};

}  // namespace vantrel::test
