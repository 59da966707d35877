#include "UI/Keys/VirtualKeyPress.h"

#include "Core/ModifierFlags.h"
#include "Platform/KeyMap.h"
#include "Platform/ModifierMapping.h"

#include <QKeyEvent>

#include <utility>

namespace vantrel {
namespace {

// Main-block keys by their Qt key, for events without a scan code.
constexpr std::pair<int, std::uint16_t> qtKeys[] = {
    {Qt::Key_A, 0},  {Qt::Key_S, 1},  {Qt::Key_D, 2},  {Qt::Key_F, 3},   {Qt::Key_H, 4},  {Qt::Key_G, 5},
    {Qt::Key_Z, 6},  {Qt::Key_X, 7},  {Qt::Key_C, 8},  {Qt::Key_V, 9},   {Qt::Key_B, 11}, {Qt::Key_Q, 12},
    {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15}, {Qt::Key_Y, 16},  {Qt::Key_T, 17}, {Qt::Key_1, 18},
    {Qt::Key_2, 19}, {Qt::Key_3, 20}, {Qt::Key_4, 21}, {Qt::Key_6, 22},  {Qt::Key_5, 23}, {Qt::Key_9, 25},
    {Qt::Key_7, 26}, {Qt::Key_8, 28}, {Qt::Key_0, 29}, {Qt::Key_O, 31},  {Qt::Key_U, 32}, {Qt::Key_I, 34},
    {Qt::Key_P, 35}, {Qt::Key_L, 37}, {Qt::Key_J, 38}, {Qt::Key_K, 40},  {Qt::Key_N, 45}, {Qt::Key_M, 46},
    {Qt::Key_Return, 36}, {Qt::Key_Tab, 48}, {Qt::Key_Space, 49}, {Qt::Key_Backspace, 51},
    {Qt::Key_Escape, 53}, {Qt::Key_Delete, 117},
};

std::optional<std::uint16_t> virtualFromQtKey(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::KeypadModifier)) return std::nullopt;
    for (const auto& [qtKey, code] : qtKeys)
        if (qtKey == event.key()) return code;
    return std::nullopt;
}

}  // namespace

std::optional<VirtualKeyPress> VirtualKeyPress::from(const QKeyEvent& event)
{
    std::optional<std::uint16_t> code;
    const quint32 scanCode = event.nativeScanCode();
    if (scanCode != 0 && scanCode <= 255)
        code = KeyMap::virtualFromXKeycode(static_cast<std::uint8_t>(scanCode));
    else
        code = virtualFromQtKey(event);
    if (!code) return std::nullopt;

    std::uint64_t flags = ModifierMapping::flagsFromQt(event.modifiers()) | KeyMap::flagsOfKey(*code);
    // Caps Lock reaches Qt only through the native X state.
    if (event.nativeModifiers() & ModifierMapping::xLock) flags |= ModifierFlags::capsLock;
    return VirtualKeyPress{*code, flags};
}

}  // namespace vantrel
