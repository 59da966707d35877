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

namespace {

TEST(RunningAppChoicesTest, AnApplicationNameIsFoundOnlyForExactlyItsId)
{
    MemoryWorkspace workspace;
    workspace.running = {{"", "No id", 1, 1},
                         {"org.gnome.Terminal", "Terminal", 2, 2},
                         {"org.gnome.Terminal", "Second", 3, 3},
                         {"nameless", "", 4, 4},
                         {"nameless", "Late name", 5, 5}};
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"org.gnome.Terminal", "Terminal"},  // the first one listed
        {"org.gnome.terminal", std::nullopt},  // letter case counts
        {"org.gnome", std::nullopt},          // whole ids only
        {"", std::nullopt},                   // applications without an id are skipped
        {"nameless", std::nullopt},           // the first with the id has no name
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(runningAppName(workspace, id), name) << id;
}

}  // namespace
