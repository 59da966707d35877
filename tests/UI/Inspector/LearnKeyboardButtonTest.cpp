#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/LearnedInput.h"

#include "Core/ModifierFlags.h"
#include "Engine/TriggerMatcher.h"
#include "Input/HIDEventMonitor.h"
#include "Platform/ConsoleLog.h"
#include "Platform/KeyMap.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/ModifierMapping.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel {
namespace {

constexpr std::uint16_t keyA = 0;
constexpr std::uint16_t keyS = 1;
constexpr std::uint16_t keyK = 40;
constexpr std::uint16_t escape = 53;
constexpr std::uint16_t f5 = 96;
constexpr std::uint16_t leftArrow = 123;
constexpr std::uint64_t commandShift = ModifierFlags::command | ModifierFlags::shift;

std::vector<KeyCombo> only(std::uint16_t keyCode, std::uint64_t modifiers)
{
    return {KeyCombo{keyCode, modifiers}};
}

// A window of ours with a text field and the button, shown and active.
class LearnKeyboardButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        button = new LearnKeyboardButton(source, &window);
        layout->addWidget(field);
        layout->addWidget(button);
        recorded.watch(button);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
    }

    void startListening()
    {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->isListening());
        field->setFocus();  // typing goes where the user was typing
    }

    // Lets the learned combination arrive.
    static void settle() { QCoreApplication::processEvents(); }

    bool keysWanted() const { return (source.wantedInterests() & GlobalInputSource::keys) != 0; }

    // A key press from the X server as Qt delivers it: with the key's
    // scan code and the native modifier state.
    void pressNative(std::uint16_t virtualKey, Qt::Key qtKey, Qt::KeyboardModifiers modifiers = {},
                     quint32 nativeModifiers = 0)
    {
        const quint32 scanCode = *KeyMap::xKeycodeFromVirtual(virtualKey);
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, scanCode, 0, nativeModifiers);
        QApplication::sendEvent(field, &press);
    }

    MemoryGlobalInputSource source;
    QWidget window;
    QLineEdit* field = nullptr;
    LearnKeyboardButton* button = nullptr;
    test::LearnedInput recorded;
    std::vector<KeyCombo>& learned = recorded.combos;
};

TEST_F(LearnKeyboardButtonTest, CommandShiftKInOurWindowIsLearnedAndNotTyped)
{
    EXPECT_EQ(button->text(), QStringLiteral("Learn"));
    startListening();
    EXPECT_EQ(button->text(), QStringLiteral("Listening\u2026"));
    EXPECT_TRUE(keysWanted());

    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);  // Ctrl is command
    settle();
    EXPECT_EQ(learned, only(keyK, commandShift));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(button->isListening());
    EXPECT_EQ(button->text(), QStringLiteral("Learn"));
    EXPECT_FALSE(keysWanted());

    // Idle again: keys are the field's.
    QTest::keyClicks(field, "k");
    settle();
    EXPECT_EQ(field->text(), QStringLiteral("k"));
    EXPECT_EQ(learned.size(), 1u);
}

TEST_F(LearnKeyboardButtonTest, ModifierAndLockKeysAloneKeepListening)
{
    startListening();
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta, Qt::Key_Alt, Qt::Key_CapsLock})
        QTest::keyClick(field, key);
    for (std::uint16_t code = 54; code <= 63; ++code) {
        if (const auto scanCode = KeyMap::xKeycodeFromVirtual(code)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, *scanCode, 0, 0);
            QApplication::sendEvent(field, &press);
        }
    }
    settle();
    EXPECT_TRUE(learned.empty());
    EXPECT_TRUE(button->isListening());
    EXPECT_EQ(button->text(), QStringLiteral("Listening\u2026"));

    QTest::keyClick(field, Qt::Key_Escape);  // learned, not a way out
    settle();
    EXPECT_EQ(learned, only(escape, 0));
}

TEST_F(LearnKeyboardButtonTest, NumLockAloneKeepsListeningInOurWindowsAndOthers)
{
    startListening();
    pressNative(KeyMap::numLock, Qt::Key_NumLock);
    settle();
    EXPECT_TRUE(learned.empty());
    EXPECT_TRUE(button->isListening());

    QApplication::setActiveWindow(nullptr);  // another application is in front
    source.injectKey({KeyMap::numLock, 0, false});
    settle();
    EXPECT_TRUE(learned.empty());
    EXPECT_TRUE(button->isListening());

    // The key pressed next is learned.
    source.injectKey({keyK, 0, false});
    settle();
    EXPECT_EQ(learned, only(keyK, 0));
}

TEST_F(LearnKeyboardButtonTest, HeldShiftControlOptionAndCommandAndTheKeysOwnFlagsAreKept)
{
    struct Case {
        const char* what;
        std::uint16_t key;
        Qt::Key qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeModifiers;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"an arrow keeps the flags it carries by itself", leftArrow, Qt::Key_Left, Qt::KeypadModifier, 0,
         ModifierFlags::numericPad | ModifierFlags::function},
        {"caps lock on", keyA, Qt::Key_A, {}, ModifierMapping::xLock, 0},
        {"caps lock with shift", keyA, Qt::Key_A, Qt::ShiftModifier, ModifierMapping::xLock | ModifierMapping::xShift,
         ModifierFlags::shift},
        {"num lock on", keyA, Qt::Key_A, {}, ModifierMapping::xMod2, 0},
        {"Alt is option", f5, Qt::Key_F5, Qt::AltModifier, 0, ModifierFlags::option | ModifierFlags::function},
        {"Super is control", keyA, Qt::Key_A, Qt::MetaModifier, 0, ModifierFlags::control},
        {"all four", keyS, Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, 0,
         0x1E0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        learned.clear();
        startListening();
        pressNative(c.key, c.qtKey, c.modifiers, c.nativeModifiers);
        settle();
        EXPECT_EQ(learned, only(c.key, c.expected));
    }
}

// A trigger learned from a key fires when that key is pressed: the arrows,
// F1-F20 and the keypad carry flags of their own in every press, and
// triggers compare whole flag words.
TEST_F(LearnKeyboardButtonTest, ATriggerLearnedFromAKeyMatchesThatKeysPresses)
{
    struct Case {
        std::uint16_t key;
        Qt::Key qtKey;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{leftArrow, Qt::Key_Left, Qt::KeypadModifier}, Case{f5, Qt::Key_F5, Qt::ControlModifier},
                          Case{83, Qt::Key_1, Qt::KeypadModifier}, Case{keyK, Qt::Key_K, Qt::ShiftModifier}}) {
        SCOPED_TRACE(c.key);
        learned.clear();
        startListening();
        pressNative(c.key, c.qtKey, c.modifiers);
        settle();
        ASSERT_EQ(learned.size(), 1u);
        // The same key as the desktop reports it to the trigger monitor.
        const std::uint64_t held = ModifierMapping::flagsFromQt(c.modifiers & ~Qt::KeypadModifier);
        const auto pressed =
            HIDEventMonitor::triggerOfKey({c.key, held | KeyMap::flagsOfKey(c.key), false});
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(TriggerMatcher::matches(TriggerDescriptor(learned[0]), *pressed, 0));
    }
}

TEST_F(LearnKeyboardButtonTest, NoShortcutOfTheWindowFiresWhileListening)
{
    auto* save = new QAction(&window);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window.addAction(save);
    int saves = 0;
    QObject::connect(save, &QAction::triggered, [&saves] { ++saves; });
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(saves, 1);  // the shortcut works

    startListening();
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(learned, only(keyS, ModifierFlags::command));
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(LearnKeyboardButtonTest, AutoRepeatsAreNotTheNextKeyAndABurstGivesOneCombination)
{
    startListening();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_K, {}, QString(), true);
    QApplication::sendEvent(field, &repeat);
    settle();
    EXPECT_TRUE(learned.empty());
    EXPECT_TRUE(button->isListening());
    EXPECT_TRUE(field->text().isEmpty());  // swallowed all the same

    QTest::keyClick(field, Qt::Key_A);
    QTest::keyClick(field, Qt::Key_S);  // after the first, keys are the field's again
    settle();
    EXPECT_EQ(learned, only(keyA, 0));
    EXPECT_EQ(field->text(), QStringLiteral("s"));
}

TEST_F(LearnKeyboardButtonTest, KeysPressedInOtherApplicationsComeFromTheGlobalSource)
{
    startListening();
    // While our window is active, the desktop's report of a key is a
    // second copy of the Qt event.
    source.injectKey({keyK, 0, false});
    settle();
    EXPECT_TRUE(learned.empty());

    QApplication::setActiveWindow(nullptr);  // another application is in front
    source.injectKey({KeyMap::command, ModifierFlags::command, false});
    source.injectKey({keyK, commandShift, true});  // a key held since before
    settle();
    EXPECT_TRUE(learned.empty());
    EXPECT_TRUE(button->isListening());
    source.injectKey({keyK, commandShift | ModifierFlags::capsLock | ModifierFlags::function | 0x0102, false});
    source.injectKey({keyA, 0, false});
    settle();
    EXPECT_EQ(learned, only(keyK, commandShift));
    EXPECT_FALSE(keysWanted());
}

TEST_F(LearnKeyboardButtonTest, ASecondClickHidingOrDestroyingEndsListeningWithNothingLearned)
{
    startListening();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isListening());
    EXPECT_FALSE(keysWanted());

    startListening();
    window.hide();
    EXPECT_FALSE(button->isListening());
    EXPECT_FALSE(keysWanted());
    QApplication::setActiveWindow(nullptr);
    source.injectKey({keyK, 0, false});
    settle();
    EXPECT_TRUE(learned.empty());

    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_FALSE(button->isListening());  // shown again, idle
    startListening();
    delete button;
    EXPECT_EQ(source.wantedInterests(), 0u);
    QTest::keyClicks(field, "k");  // our key monitor went with the button
    EXPECT_EQ(field->text(), QStringLiteral("k"));
}

TEST_F(LearnKeyboardButtonTest, ACaptureDiesWithItsButton)
{
    QApplication::setActiveWindow(nullptr);
    startListening();
    source.injectKey({keyK, 0, false});
    delete button;  // before the combination is handed over
    settle();
    EXPECT_TRUE(learned.empty());
}

TEST_F(LearnKeyboardButtonTest, LearnedKeysAreNeverWrittenOut)
{
    std::vector<std::string> lines;
    const auto previousSink = ConsoleLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    static std::vector<QString> messages;
    messages.clear();
    const auto previousHandler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages.push_back(message); });

    startListening();
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QApplication::setActiveWindow(nullptr);
    startListening();
    source.injectKey({keyS, ModifierFlags::command, false});
    settle();

    qInstallMessageHandler(previousHandler);
    ConsoleLog::setSink(previousSink);
    EXPECT_EQ(learned.size(), 2u);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace vantrel
