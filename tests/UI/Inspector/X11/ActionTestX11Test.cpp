#include "UI/Inspector/ActionEditorFixture.h"

#include "Core/ModifierFlags.h"
#include "Platform/ModifierMapping.h"
#include "Platform/X11/XTestInputPoster.h"
#include "UI/Settings/ProminentButton.h"

#include "Support/X11ProbeWindow.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

// "Test" in the inspector with the real X11 poster: another X client, which
// has the keyboard focus on the test display, receives the key action.
class ActionTestX11Test : public ActionEditorTest {
protected:
    void SetUp() override
    {
        if (testDisplay().isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set (scripts/test sets it)";
        ActionEditorTest::SetUp();
        Platform::setInputPoster(std::make_unique<XTestInputPoster>(testDisplay()));
        poster = nullptr;
    }
};

TEST_F(ActionTestX11Test, AKeyActionIsPostedToTheFocusedApplication)
{
    ProbeWindow probe(testDisplay());
    ASSERT_TRUE(probe.isOpen());
    selectAction(OutputType::Key{KeyCombo{40, ModifierFlags::command | ModifierFlags::shift}});  // K
    click(actionEditor().testButton());
    probe.readUntil([&] { return probe.keys.size() >= 6; });

    std::vector<KeySym> pressed;
    for (const ProbeWindow::Key& key : probe.keys)
        if (key.press) pressed.push_back(key.keysym);
    EXPECT_EQ(pressed, (std::vector<KeySym>{XK_Shift_L, XK_Control_L, XK_k}));
    ASSERT_EQ(probe.keys.size(), 6u) << "every key is released again";
    EXPECT_EQ(ModifierMapping::flagsFromXState(probe.keys[2].state), ModifierFlags::command | ModifierFlags::shift);
}

}  // namespace
}  // namespace vantrel::test
