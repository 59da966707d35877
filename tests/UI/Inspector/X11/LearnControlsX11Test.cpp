#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/LearnMouseMoveButton.h"
#include "UI/Inspector/LearnMousePositionButton.h"
#include "UI/Inspector/LearnedInput.h"

#include "Core/ModifierFlags.h"
#include "Platform/KeyMap.h"
#include "Platform/Platform.h"
#include "Platform/X11/XInputRawEventService.h"
#include "Platform/X11/XTestInputPoster.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vantrel {
// Named before Xlib makes macros of these names.
using DesktopKeyPress = GlobalInputSource::KeyPress;
using DesktopButtonPress = GlobalInputSource::ButtonPress;
}  // namespace vantrel

#include "Support/OtherXClient.h"

#include <X11/keysym.h>

#include <unistd.h>


namespace vantrel {
namespace {

using namespace vantrel::test;
using MouseButton = OutputType::MouseButton;
using Click = LearnedInput::Click;

constexpr std::uint16_t keyK = 40;
constexpr std::uint16_t escape = 53;
constexpr std::uint16_t keyZ = 6;

// Hears what the desktop reports, to know when input has arrived.
struct Witness : GlobalInputSource::Listener {
    std::vector<std::uint16_t> keys;
    int buttons = 0;
    void keyPressed(const DesktopKeyPress& press) override { keys.push_back(press.keyCode); }
    void buttonPressed(const DesktopButtonPress&) override { ++buttons; }
};

// The controls in a window of ours (offscreen, so never under the pointer)
// while another application, covering the test display, is in front and
// receives what is typed and clicked through XTest.
class LearnControlsX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (testDisplay().isEmpty()) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
        service = std::make_unique<XInputRawEventService>(testDisplay());
        ASSERT_TRUE(service->isMonitoring());
        Platform::setInputPoster(std::make_unique<XTestInputPoster>(testDisplay()));
        other = std::make_unique<OtherXClient>(testDisplay());
        ASSERT_NE(other->display(), nullptr);
        other->window(0, 0, 1920, 1080, getpid() + 1);

        auto* layout = new QVBoxLayout(&window);
        keys = new LearnKeyboardButton(*service, &window);
        position = new LearnMousePositionButton(*service, &window);
        move = new LearnMouseMoveButton(*service, &window);
        layout->addWidget(keys);
        layout->addWidget(position);
        layout->addWidget(move);
        learned.watch(keys);
        learned.watch(position);
        learned.watch(move);
        window.show();
    }
    void TearDown() override { Platform::setInputPoster(nullptr); }

    // The user clicks the button, then turns to the other application.
    static void press(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::setActiveWindow(nullptr);
    }

    // Waits until `key` has come through the desktop, and what it brings.
    void awaitKey(Witness& witness, std::uint16_t key)
    {
        EXPECT_TRUE(waitFor([&] { return !witness.keys.empty() && witness.keys.back() == key; }));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<XInputRawEventService> service;
    std::unique_ptr<OtherXClient> other;
    QWidget window;
    LearnKeyboardButton* keys = nullptr;
    LearnMousePositionButton* position = nullptr;
    LearnMouseMoveButton* move = nullptr;
    LearnedInput learned;
    std::vector<KeyCombo>& combos = learned.combos;
    std::vector<Click>& clicks = learned.clicks;
    std::vector<Point>& moves = learned.moves;
};

TEST_F(LearnControlsX11Test, AKeyCombinationTypedInAnotherApplicationIsLearned)
{
    EXPECT_FALSE(service->watchesKeys());  // nobody listens for keys yet
    press(keys);
    EXPECT_TRUE(service->watchesKeys());

    // The modifiers alone keep it listening; Ctrl is command.
    other->key(KeyMap::command, true);
    other->key(KeyMap::shift, true);
    other->tap(keyK);
    other->key(KeyMap::shift, false);
    other->key(KeyMap::command, false);
    ASSERT_TRUE(waitFor([&] { return !combos.empty(); }));
    EXPECT_EQ(combos, std::vector<KeyCombo>{(KeyCombo{keyK, ModifierFlags::command | ModifierFlags::shift})});
    EXPECT_FALSE(keys->isListening());
    EXPECT_FALSE(service->watchesKeys());

    combos.clear();
    press(keys);
    other->key(KeyMap::option, true);
    other->tapKeysym(XK_Caps_Lock);  // a lock key: still listening
    other->tap(escape);              // learned, not a way out
    other->tapKeysym(XK_Caps_Lock);
    other->key(KeyMap::option, false);
    ASSERT_TRUE(waitFor([&] { return !combos.empty(); }));
    EXPECT_EQ(combos, std::vector<KeyCombo>{(KeyCombo{escape, ModifierFlags::option})});  // caps lock dropped
}

TEST_F(LearnControlsX11Test, AHiddenButtonLearnsNoKey)
{
    press(keys);
    window.hide();
    EXPECT_FALSE(service->watchesKeys());
    Witness witness;
    service->addListener(&witness, GlobalInputSource::keys);
    other->tap(keyK);
    other->tap(keyZ);
    awaitKey(witness, keyZ);
    EXPECT_EQ(witness.keys, (std::vector<std::uint16_t>{keyK, keyZ}));
    EXPECT_TRUE(combos.empty());
}

TEST_F(LearnControlsX11Test, AClickInAnotherApplicationGivesThePositionClicksArePostedAt)
{
    other->moveTo(300, 200);
    press(position);
    press(move);
    other->key(KeyMap::command, true);
    other->click(3);
    other->key(KeyMap::command, false);
    ASSERT_TRUE(waitFor([&] { return !clicks.empty() && !moves.empty(); }));
    EXPECT_EQ(clicks, (std::vector<Click>{{300, 200, MouseButton::right, ModifierFlags::command}}));
    EXPECT_EQ(moves, std::vector<Point>{(Point{300, 200})});
    EXPECT_FALSE(position->isListening());

    // Posting a click at the learned position lands where the user clicked.
    clicks.clear();
    other->moveTo(10, 10);
    press(position);
    ASSERT_TRUE(Platform::inputPoster().postMouseButton({0, true, {640, 480}, 0}));
    ASSERT_TRUE(Platform::inputPoster().postMouseButton({0, false, {640, 480}, 0}));
    ASSERT_TRUE(waitFor([&] { return !clicks.empty(); }));
    EXPECT_EQ(clicks, (std::vector<Click>{{640, 480, MouseButton::left, 0}}));
}

TEST_F(LearnControlsX11Test, FurtherButtonsAreTheMiddleAndPressesOnOurWindowsAreNotTaken)
{
    const std::pair<unsigned, MouseButton> cases[] = {{2, MouseButton::middle}, {8, MouseButton::middle},
                                                      {9, MouseButton::middle}, {1, MouseButton::left}};
    for (const auto& [xButton, expected] : cases) {
        SCOPED_TRACE(xButton);
        clicks.clear();
        other->moveTo(900, 500);
        press(position);
        other->click(4);  // the wheel is no click
        other->click(xButton);
        ASSERT_TRUE(waitFor([&] { return !clicks.empty(); }));
        EXPECT_EQ(clicks, (std::vector<Click>{{900, 500, expected, 0}}));
    }

    other->window(0, 0, 400, 300, getpid());  // a window of this process
    clicks.clear();
    press(position);
    other->moveTo(100, 100);
    other->click(1);
    other->moveTo(900, 500);
    other->click(1);
    ASSERT_TRUE(waitFor([&] { return !clicks.empty(); }));
    EXPECT_EQ(clicks, (std::vector<Click>{{900, 500, MouseButton::left, 0}}));
}

TEST_F(LearnControlsX11Test, AHiddenButtonLearnsNoClick)
{
    press(position);
    press(move);
    window.hide();
    Witness witness;
    service->addListener(&witness, GlobalInputSource::buttons);
    other->click(1);
    ASSERT_TRUE(waitFor([&] { return witness.buttons == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(moves.empty());
}

}  // namespace
}  // namespace vantrel
