#include "Petal/Editor/RunningAppChoices.h"
#include "Platform/Memory/MemoryWorkspace.h"

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(RunningAppChoicesTest, ApplicationsWithIdAndNameByNameIgnoringCase)
{
    MemoryWorkspace workspace;
    EXPECT_THAT(runningAppChoices(workspace), IsEmpty());
    workspace.running = {
        {"org.gnome.Terminal", "Gamma", 1, 1}, {"", "No id", 2, 2},  {"beta.app", "beta", 3, 3},
        {"nameless", "", 4, 4},                {"alpha.app", "Alpha", 5, 5}, {"alpha.two", "Alpha", 6, 6},
    };
    EXPECT_THAT(runningAppChoices(workspace),
                ElementsAre(RunningAppChoice{"Alpha", "alpha.app"}, RunningAppChoice{"Alpha", "alpha.two"},
                            RunningAppChoice{"beta", "beta.app"}, RunningAppChoice{"Gamma", "org.gnome.Terminal"}));
}

}  // namespace
