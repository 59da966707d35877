#include "../EditorViewFixture.h"

#include "Core/ModifierFlags.h"
#include "Petal/Editor/PetalEntryInspector.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalKeyTargetEditor.h"
#include "Petal/Editor/PetalLeafActionsBox.h"
#include "Petal/Editor/PetalLeafInspector.h"
#include "Platform/KeyMap.h"
#include "Platform/Platform.h"
#include "Platform/X11/XInputRawEventService.h"
#include "UI/Inspector/LearnKeyboardButton.h"

#include <QLabel>

#include "Support/OtherXClient.h"

#include <unistd.h>

namespace vantrel {
namespace {

using namespace vantrel::test;

constexpr std::uint16_t keyK = 40;

// The Petal editor on the test display's global input: a key combination
// typed in another application, covering the display, is learned for the
// selected entry and written with the Petal.
class LeafKeyLearningX11Test : public EditorViewTest {
protected:
    void SetUp() override
    {
        EditorViewTest::SetUp();
        if (testDisplay().isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
        auto service = std::make_unique<XInputRawEventService>(testDisplay());
        ASSERT_TRUE(service->isMonitoring());
        Platform::setGlobalInput(std::move(service));
        other = std::make_unique<OtherXClient>(testDisplay());
        ASSERT_NE(other->display(), nullptr);
        other->window(0, 0, 1920, 1080, getpid() + 1);
    }
    void TearDown() override
    {
        view_.reset();
        Platform::setGlobalInput(nullptr);
        EditorViewTest::TearDown();
    }

    std::unique_ptr<OtherXClient> other;
};

TEST_F(LeafKeyLearningX11Test, AKeyCombinationTypedInAnotherApplicationIsLearnedForTheEntry)
{
    PetalDefinition petal = PetalDefinition::empty("Keys", 4);
    const PetalEntry copy{.name = "Copy", .target = OutputType(OutputType::Key{KeyCombo{8, ModifierFlags::command}})};
    petal.leaves[0].module = PetalModule::SingleAction{copy};
    store.save(petal);
    initialPetal = petal.id;
    settledView();
    controller().clickLeaf(0);
    QApplication::processEvents();

    auto* page = qobject_cast<PetalLeafInspector*>(view().inspectorPane()->leafPage());
    ASSERT_NE(page, nullptr);
    auto* editor = qobject_cast<PetalKeyTargetEditor*>(page->actionsBox()->entryInspector()->shownEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->combination()->text(), "Ctrl+C");

    QTest::mouseClick(editor->learnButton(), Qt::LeftButton);
    QApplication::setActiveWindow(nullptr);  // the user turns to the other application
    ASSERT_TRUE(editor->learnButton()->isListening());
    other->key(KeyMap::option, true);
    other->key(KeyMap::shift, true);
    other->tap(keyK);
    other->key(KeyMap::shift, false);
    other->key(KeyMap::option, false);

    const auto stored = [&] {
        return controller().draft()->leaves[0].module.get<PetalModule::SingleAction>()->entry.target;
    };
    const PetalTarget learned = OutputType(OutputType::Key{KeyCombo{keyK, ModifierFlags::option | ModifierFlags::shift}});
    ASSERT_TRUE(waitFor([&] { return stored() == learned; }));
    EXPECT_FALSE(editor->learnButton()->isListening());
    EXPECT_EQ(editor->combination()->text(), "Shift+Alt+K");
    EXPECT_EQ(editor->code()->text(), "code 40");

    scheduler.advance(PetalEditorController::autosaveDelay + 0.01);
    EXPECT_EQ(store.load(petal.id).leaves[0].module.get<PetalModule::SingleAction>()->entry.target, learned);
}

}  // namespace
}  // namespace vantrel
