#include "Core/StartingApplications.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

TEST(StartingApplications, TheSourceIsAskedOnceOnFirstUseAndNoneGivesEmptyIds)
{
    StartingApplications::setSource({});
    EXPECT_EQ(StartingApplications::current(), StartingApplications{});
    EXPECT_EQ(StartingApplications::current().webBrowser.nameOr("Web Browser"), "Web Browser");

    int asked = 0;
    StartingApplications::setSource([&asked] {
        ++asked;
        return StartingApplications{{"firefox-esr", "Firefox ESR"}, {"org.gnome.Nautilus", "Files"}};
    });
    EXPECT_EQ(asked, 0);  // nothing is read before a target is made
    EXPECT_EQ(StartingApplications::current().webBrowser.id, "firefox-esr");
    EXPECT_EQ(StartingApplications::current().fileManager.nameOr("File Manager"), "Files");
    EXPECT_EQ(asked, 1);
    StartingApplications::setSource({});
}

}  // namespace
