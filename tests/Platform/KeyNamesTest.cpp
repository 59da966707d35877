#include "Platform/KeyNames.h"

#include "Core/ModifierFlags.h"
#include "Platform/KeyMap.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace vantrel;
namespace M = ModifierFlags;

namespace {

// Each test starts, and leaves, without a published layout.
class KeyNamesTest : public ::testing::Test {
protected:
    void SetUp() override { KeyNames::shared().setLayoutNames({}); }
    void TearDown() override { KeyNames::shared().setLayoutNames({}); }
};

}  // namespace

// Stored codes stand for physical keys; without a layout to ask they are
// named as a US keyboard names them, in the words of Linux desktops.
TEST_F(KeyNamesTest, StoredCodesShowTheUsNameOfTheirKey)
{
    const struct {
        std::uint16_t code;
        const char* shown;
    } cases[] = {
        {38, "J"},          {96, "F5"},         {126, "Up"},         {0, "A"},           {123, "Left"},
        {124, "Right"},     {125, "Down"},      {36, "Return"},      {48, "Tab"},        {49, "Space"},
        {51, "Backspace"},  {53, "Esc"},        {117, "Delete"},     {114, "Insert"},    {115, "Home"},
        {119, "End"},       {116, "Page Up"},   {121, "Page Down"},  {122, "F1"},        {90, "F20"},
        {83, "Num 1"},      {76, "Num Enter"},  {71, "Num Lock"},    {55, "Ctrl"},       {58, "Alt"},
        {59, "Super"},      {56, "Shift"},      {57, "Caps Lock"},   {29, "0"},          {27, "-"},
        {50, "`"},          {42, "\\"},         {10, "<"},           {72, "Volume Up"},  {74, "Mute"},
        {200, "Key code 200"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyNames::name(c.code), QString::fromUtf8(c.shown)) << c.code;
}

TEST_F(KeyNamesTest, EveryKeyOfTheKeyMapHasAName)
{
    for (std::uint16_t code = 0; code < 256; ++code) {
        if (!KeyMap::evdevFromVirtual(code)) continue;
        EXPECT_FALSE(KeyNames::name(code).startsWith(QStringLiteral("Key code"))) << code;
    }
}

TEST_F(KeyNamesTest, CombinationsNameTheHeldModifiersAsLinuxDoes)
{
    EXPECT_EQ(KeyNames::combination(M::command | M::shift, 38), QStringLiteral("Ctrl+Shift+J"));
    EXPECT_EQ(KeyNames::combination(M::option | M::control, 96), QStringLiteral("Alt+Super+F5"));
    // The flags a key carries by itself, and Caps Lock, name nothing.
    EXPECT_EQ(KeyNames::combination(M::function | M::numericPad, 126), QStringLiteral("Up"));
    EXPECT_EQ(KeyNames::combination(M::capsLock, 0), QStringLiteral("A"));
}

TEST_F(KeyNamesTest, APublishedLayoutNamesItsKeysAndTheRestKeepTheirUsNames)
{
    int changes = 0;
    QObject watcher;
    QObject::connect(&KeyNames::shared(), &KeyNames::changed, &watcher, [&changes] { ++changes; });

    // A German layout swaps Y and Z and has Ö where US has ";".
    KeyNames::shared().setLayoutNames({{6, QStringLiteral("Y")}, {16, QStringLiteral("Z")}, {41, QStringLiteral("Ö")}});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(KeyNames::name(6), QStringLiteral("Y"));
    EXPECT_EQ(KeyNames::name(16), QStringLiteral("Z"));
    EXPECT_EQ(KeyNames::combination(M::command, 41), QStringLiteral("Ctrl+Ö"));
    EXPECT_EQ(KeyNames::name(96), QStringLiteral("F5"));

    KeyNames::shared().setLayoutNames({{6, QStringLiteral("Y")}, {16, QStringLiteral("Z")}, {41, QStringLiteral("Ö")}});
    EXPECT_EQ(changes, 1) << "the same names again are no change";

    KeyNames::shared().setLayoutNames({});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(KeyNames::name(6), QStringLiteral("Z"));
}
