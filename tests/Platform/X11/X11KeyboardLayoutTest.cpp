#include "Platform/KeyNames.h"
#include "Platform/KeyMap.h"
#include "Platform/X11/X11KeyboardLayout.h"
#include "Platform/X11/X11KeysymName.h"
#include "Support/TestDisplay.h"
#include "Support/WaitFor.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <vector>

using namespace vantrel;
using vantrel::test::testDisplay;

namespace {

constexpr std::uint16_t keyJ = 38;

// The X server's keysyms of one keycode, put back when the test ends.
class KeysymsOfOneKey {
public:
    KeysymsOfOneKey(Display* display, KeyCode keycode) : display_(display), keycode_(keycode)
    {
        KeySym* syms = XGetKeyboardMapping(display_, keycode_, 1, &perKeycode_);
        saved_.assign(syms, syms + perKeycode_);
        XFree(syms);
    }
    ~KeysymsOfOneKey()
    {
        XChangeKeyboardMapping(display_, keycode_, perKeycode_, saved_.data(), 1);
        XSync(display_, False);
    }
    void set(KeySym lower, KeySym upper)
    {
        std::vector<KeySym> syms(static_cast<std::size_t>(perKeycode_), NoSymbol);
        syms[0] = lower;
        if (syms.size() > 1) syms[1] = upper;
        XChangeKeyboardMapping(display_, keycode_, perKeycode_, syms.data(), 1);
        XSync(display_, False);
    }

private:
    Display* display_;
    KeyCode keycode_;
    int perKeycode_ = 0;
    std::vector<KeySym> saved_;
};

}  // namespace

TEST(X11KeysymNameTest, KeysAreNamedByWhatTheyTypeOrByTheirLinuxName)
{
    const struct {
        KeySym keysym;
        const char* shown;
    } cases[] = {
        {XK_j, "J"},          {XK_a, "A"},           {XK_odiaeresis, "Ö"},  {XK_ssharp, "ß"},
        {XK_minus, "-"},      {XK_F5, "F5"},         {XK_F24, "F24"},       {XK_Up, "Up"},
        {XK_Prior, "Page Up"}, {XK_Next, "Page Down"}, {XK_Return, "Return"}, {XK_BackSpace, "Backspace"},
        {XK_Escape, "Esc"},   {XK_space, "Space"},   {XK_Control_L, "Ctrl"}, {XK_Super_L, "Super"},
        {XK_ISO_Level3_Shift, "AltGr"}, {XK_dead_circumflex, "^"}, {XK_Cyrillic_ef, "Ф"},
        {XK_Menu, "Menu"},
    };
    for (const auto& c : cases) EXPECT_EQ(X11KeysymName::of(c.keysym), QString::fromUtf8(c.shown)) << c.keysym;
    // The keypad and no keysym leave the key to its built-in name.
    EXPECT_EQ(X11KeysymName::of(XK_KP_End), std::nullopt);
    EXPECT_EQ(X11KeysymName::of(XK_KP_1), std::nullopt);
    EXPECT_EQ(X11KeysymName::of(NoSymbol), std::nullopt);
}

TEST(X11KeyboardLayoutTest, KeysAreNamedAsTheServersLayoutNamesThemAndFollowItsChanges)
{
    const QString display = testDisplay();
    if (display.isEmpty()) GTEST_SKIP() << "no test display";
    {
        X11KeyboardLayout layout(display);
        ASSERT_TRUE(layout.isConnected());
        // Xvfb's layout is the US one.
        EXPECT_EQ(KeyNames::name(keyJ), QStringLiteral("J"));
        EXPECT_EQ(KeyNames::name(96), QStringLiteral("F5"));
        EXPECT_EQ(KeyNames::name(126), QStringLiteral("Up"));
        EXPECT_EQ(KeyNames::name(0), QStringLiteral("A"));
        EXPECT_EQ(layout.read().at(keyJ), QStringLiteral("J"));

        Display* other = XOpenDisplay(display.toLocal8Bit().constData());
        ASSERT_NE(other, nullptr);
        {
            KeysymsOfOneKey j(other, *KeyMap::xKeycodeFromVirtual(keyJ));
            j.set(XK_odiaeresis, XK_Odiaeresis);
            EXPECT_TRUE(test::waitFor([] { return KeyNames::name(keyJ) == QStringLiteral("Ö"); }))
                << KeyNames::name(keyJ).toStdString();
        }
        EXPECT_TRUE(test::waitFor([] { return KeyNames::name(keyJ) == QStringLiteral("J"); }));
        XCloseDisplay(other);
    }
    // Without the layout, the built-in names.
    EXPECT_EQ(KeyNames::name(keyJ), QStringLiteral("J"));
}

TEST(X11KeyboardLayoutTest, WithoutADisplayNothingIsPublished)
{
    X11KeyboardLayout layout(QStringLiteral(":9999"));
    EXPECT_FALSE(layout.isConnected());
    EXPECT_TRUE(layout.read().empty());
    EXPECT_EQ(KeyNames::name(126), QStringLiteral("Up"));
}
