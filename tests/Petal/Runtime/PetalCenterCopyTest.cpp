#include "Petal/Runtime/PetalCenterCopy.h"

#include "Petal/Runtime/PetalFixture.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// Leaves: 0 empty; 1 one entry; 2 three entries to scroll; 3 a split of
// three; 4 eight entries, too many to split.
PetalDefinition petal()
{
    PetalDefinition p = petalWithLeaves(5, {"Empty", "Single", "Scroll", "Split", "Many"});
    p.name = "Tools";
    p.leaves[1].module = PetalModule::SingleAction{entryNamed("Only")};
    p.leaves[2].module = PetalModule::collection(PetalModule::Kind::folderCollection,
                                                 {entryNamed("A"), entryNamed("B"), entryNamed("C")});
    p.leaves[3].module = PetalModule::collection(PetalModule::Kind::actionCollection,
                                                 {entryNamed("Cut"), entryNamed("Copy"), entryNamed("Paste")});
    p.leaves[3].entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
    std::vector<PetalEntry> many;
    for (int i = 1; i <= 8; ++i) many.push_back(entryNamed("M" + std::to_string(i)));
    p.leaves[4].module = PetalModule::collection(PetalModule::Kind::folderCollection, many);
    p.leaves[4].entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
    return p;
}

}  // namespace

TEST(PetalCenterCopy, TellsWhatIsSelectedAndWhatToDo)
{
    struct Case {
        const char* what;
        PetalSelectionSnapshot selection;
        bool sticky;
        std::optional<int> expanded;
        PetalCenterCopy copy;
    };
    const Case cases[] = {
        {"sticky in the dead zone", {1, 0, true, {}}, true, {}, {"Tools", ""}},
        {"nothing selected", {{}, 0, false, {}}, false, {}, {"Tools", "Scroll or move to select"}},
        {"an index beyond the leaves", {9, 0, false, {}}, false, {}, {"Tools", "Scroll or move to select"}},
        {"an empty leaf", {0, 0, false, {}}, false, {}, {"Empty", "Empty module"}},
        {"one entry", {1, 0, false, {}}, false, {}, {"Only", "Release or click"}},
        {"one entry, sticky", {1, 0, false, {}}, true, {}, {"Only", "Click to run"}},
        {"scrolled to the second of three", {2, 1, false, {}}, false, {}, {"B", "2 of 3 · scroll"}},
        {"scrolled past the end is held to the last", {2, 5, false, {}}, false, {}, {"C", "3 of 3 · scroll"}},
        {"eight entries scroll", {4, 7, false, {}}, false, {}, {"M8", "8 of 8 · scroll"}},
        {"a split not yet open", {3, 0, false, {}}, false, {}, {"Split", "Hold briefly to open 3 actions"}},
        {"a split open on another leaf", {3, 0, false, {}}, false, 2, {"Split", "Hold briefly to open 3 actions"}},
        {"a split open", {3, 0, false, {}}, false, 3, {"Split", "Move onto an action"}},
        {"a bubble chosen", {3, 2, false, 2}, false, 3, {"Paste", "Release or click"}},
        {"a bubble chosen, sticky", {3, 0, false, 0}, true, 3, {"Cut", "Click to run"}},
        {"a bubble index beyond the entries", {3, 0, false, 3}, false, 3, {"Split", "Move onto an action"}},
    };
    const PetalDefinition p = petal();
    for (const Case& c : cases)
        EXPECT_EQ(PetalCenterCopy::of(p, c.selection, c.sticky, c.expanded), c.copy) << c.what;
}
