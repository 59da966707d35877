#include "EditorFixture.h"

#include "Petal/Editor/PetalEditorBindings.h"
#include "Support/FixedStartingApplications.h"

#include <gmock/gmock.h>

using namespace vantrel;

namespace {

TEST(PetalEditorBindingsRules, NewBindingShowsTheFirstOtherPetal)
{
    const test::FixedStartingApplications desktop;  // a new binding names its file manager
    const PetalDefinition a = PetalDefinition::empty("A", 1);
    const PetalDefinition b = PetalDefinition::empty("B", 1);
    const PetalDefinition c = PetalDefinition::empty("C", 1);
    struct Case {
        std::vector<PetalDefinition> list;
        Uuid shown;
    };
    for (const Case& test : {Case{{a, b, c}, b.id}, Case{{b, a, c}, b.id}, Case{{a}, a.id}, Case{{}, a.id}}) {
        const PetalAppBinding binding = PetalEditorBindings::newBinding(a, test.list);
        EXPECT_EQ(binding.petalID, test.shown);
        EXPECT_EQ(binding.bundleIdentifier, "org.gnome.Nautilus");
        EXPECT_EQ(binding.appName, "Files");
    }
    EXPECT_NE(PetalEditorBindings::newBinding(a, {}).id, PetalEditorBindings::newBinding(a, {}).id);
}

TEST(PetalEditorBindingsRules, NewBindingWithoutADefaultFileManagerNamesNoApplication)
{
    const test::FixedStartingApplications none(StartingApplications{});
    const PetalDefinition a = PetalDefinition::empty("A", 1);
    const PetalAppBinding binding = PetalEditorBindings::newBinding(a, {});
    EXPECT_EQ(binding.bundleIdentifier, "");
    EXPECT_EQ(binding.appName, "");
}

TEST(PetalEditorBindingsRules, RowTitleFallsBackToTheApplicationId)
{
    PetalAppBinding binding{Uuid::random(), "org.gnome.Terminal", "", Uuid::random()};
    EXPECT_EQ(PetalEditorBindings::title(binding), "org.gnome.Terminal");
    binding.appName = "Terminal";
    EXPECT_EQ(PetalEditorBindings::title(binding), "Terminal");
}

using PetalEditorBindingsTest = test::EditorTest;

TEST_F(PetalEditorBindingsTest, AddEditAndDeleteBindingsOfTheDraft)
{
    PetalEditorController& e = settledEditor();
    e.bindings().add();
    e.bindings().add();
    e.bindings().add();
    ASSERT_EQ(e.draft()->appBindings.size(), 3u);
    const auto first = e.draft()->appBindings[0];
    const auto second = e.draft()->appBindings[1];
    const auto third = e.draft()->appBindings[2];
    EXPECT_NE(first.id, second.id);

    e.bindings().setBundleIdentifier(second.id, "org.gnome.Terminal");
    e.bindings().setAppName(second.id, "Terminal");
    e.bindings().setPetal(second.id, first.petalID);
    const PetalAppBinding edited = e.draft()->appBindings[1];
    EXPECT_EQ(edited.id, second.id);
    EXPECT_EQ(edited.bundleIdentifier, "org.gnome.Terminal");
    EXPECT_EQ(edited.appName, "Terminal");
    EXPECT_EQ(e.draft()->appBindings[0], first);  // the others stay as they are

    e.bindings().remove(second.id);
    ASSERT_EQ(e.draft()->appBindings.size(), 2u);
    EXPECT_EQ(e.draft()->appBindings[0].id, first.id);
    EXPECT_EQ(e.draft()->appBindings[1].id, third.id);

    // A row deleted meanwhile: its edits change nothing.
    const PetalDefinition before = *e.draft();
    e.bindings().setBundleIdentifier(second.id, "late");
    EXPECT_EQ(*e.draft(), before);

    // They are stored with the Petal by the autosave.
    scheduler.advance(1);
    EXPECT_EQ(store.load(*e.selectedID()).appBindings, before.appBindings);
}

}  // namespace
