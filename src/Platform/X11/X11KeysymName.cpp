#include "Platform/X11/X11KeysymName.h"

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <string_view>
#include <utility>

namespace vantrel::X11KeysymName {

namespace {

// Keys that type no character, by the names Linux desktops give them.
constexpr std::pair<xkb_keysym_t, const char*> named[] = {
    {XKB_KEY_Return, "Return"},         {XKB_KEY_Tab, "Tab"},
    {XKB_KEY_ISO_Left_Tab, "Tab"},      {XKB_KEY_space, "Space"},
    {XKB_KEY_BackSpace, "Backspace"},   {XKB_KEY_Escape, "Esc"},
    {XKB_KEY_Delete, "Delete"},         {XKB_KEY_Insert, "Insert"},
    {XKB_KEY_Home, "Home"},             {XKB_KEY_End, "End"},
    {XKB_KEY_Prior, "Page Up"},         {XKB_KEY_Next, "Page Down"},
    {XKB_KEY_Left, "Left"},             {XKB_KEY_Right, "Right"},
    {XKB_KEY_Up, "Up"},                 {XKB_KEY_Down, "Down"},
    {XKB_KEY_Shift_L, "Shift"},         {XKB_KEY_Shift_R, "Right Shift"},
    {XKB_KEY_Control_L, "Ctrl"},        {XKB_KEY_Control_R, "Right Ctrl"},
    {XKB_KEY_Alt_L, "Alt"},             {XKB_KEY_Alt_R, "Right Alt"},
    {XKB_KEY_Meta_L, "Meta"},           {XKB_KEY_Meta_R, "Right Meta"},
    {XKB_KEY_Super_L, "Super"},         {XKB_KEY_Super_R, "Right Super"},
    {XKB_KEY_Hyper_L, "Hyper"},         {XKB_KEY_Hyper_R, "Right Hyper"},
    {XKB_KEY_ISO_Level3_Shift, "AltGr"}, {XKB_KEY_Mode_switch, "AltGr"},
    {XKB_KEY_Caps_Lock, "Caps Lock"},   {XKB_KEY_Num_Lock, "Num Lock"},
    {XKB_KEY_Scroll_Lock, "Scroll Lock"}, {XKB_KEY_Menu, "Menu"},
    {XKB_KEY_Print, "Print"},           {XKB_KEY_Pause, "Pause"},
    {XKB_KEY_Help, "Help"},             {XKB_KEY_Multi_key, "Compose"},
    {XKB_KEY_XF86AudioRaiseVolume, "Volume Up"}, {XKB_KEY_XF86AudioLowerVolume, "Volume Down"},
    {XKB_KEY_XF86AudioMute, "Mute"},
};

// Dead keys type nothing of their own: they are named by the mark they add.
constexpr std::pair<xkb_keysym_t, char32_t> deadMarks[] = {
    {XKB_KEY_dead_grave, U'`'},          {XKB_KEY_dead_acute, U'\u00B4'},    {XKB_KEY_dead_circumflex, U'^'},
    {XKB_KEY_dead_tilde, U'~'},          {XKB_KEY_dead_macron, U'\u00AF'},   {XKB_KEY_dead_breve, U'\u02D8'},
    {XKB_KEY_dead_abovedot, U'\u02D9'},  {XKB_KEY_dead_diaeresis, U'\u00A8'}, {XKB_KEY_dead_abovering, U'\u02DA'},
    {XKB_KEY_dead_doubleacute, U'\u02DD'}, {XKB_KEY_dead_caron, U'\u02C7'},  {XKB_KEY_dead_cedilla, U'\u00B8'},
    {XKB_KEY_dead_ogonek, U'\u02DB'},
};

bool onKeypad(xkb_keysym_t keysym) { return keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_Equal; }

QString character(char32_t code) { return QString::fromUcs4(&code, 1); }

}  // namespace

std::optional<QString> of(unsigned long keysym)
{
    const auto sym = static_cast<xkb_keysym_t>(keysym);
    if (sym == XKB_KEY_NoSymbol || onKeypad(sym)) return std::nullopt;
    for (const auto& [known, name] : named)
        if (known == sym) return QString::fromLatin1(name);
    if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F35) return QStringLiteral("F%1").arg(sym - XKB_KEY_F1 + 1);
    for (const auto& [dead, mark] : deadMarks)
        if (dead == sym) return character(mark);
    const char32_t code = xkb_keysym_to_utf32(sym);
    if (code > 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0)) {
        // As key caps print letters: in capitals, one character ("ß" stays).
        return character(QChar::toUpper(code));
    }
    std::array<char, 64> text{};
    if (xkb_keysym_get_name(sym, text.data(), text.size()) <= 0) return std::nullopt;
    std::string_view name(text.data());
    if (name.starts_with("XF86")) name.remove_prefix(4);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace vantrel::X11KeysymName
