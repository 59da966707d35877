#include "Core/KeyCombo.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/ModifierNames.h"

#include <array>
#include <utility>

namespace vantrel {

namespace {

// The name of each physical key as a US keyboard prints it, in the words of
// Linux desktops: what is shown where no keyboard layout can be asked.
constexpr std::pair<std::uint16_t, const char*> keyLabels[] = {
    // letters
    {0, "A"}, {1, "S"}, {2, "D"}, {3, "F"}, {4, "H"}, {5, "G"}, {6, "Z"}, {7, "X"}, {8, "C"}, {9, "V"},
    {11, "B"}, {12, "Q"}, {13, "W"}, {14, "E"}, {15, "R"}, {16, "Y"}, {17, "T"}, {31, "O"}, {32, "U"},
    {34, "I"}, {35, "P"}, {37, "L"}, {38, "J"}, {40, "K"}, {45, "N"}, {46, "M"},
    // digits
    {18, "1"}, {19, "2"}, {20, "3"}, {21, "4"}, {22, "6"}, {23, "5"}, {25, "9"}, {26, "7"}, {28, "8"},
    {29, "0"},
    // punctuation; 10 is the extra key beside the left Shift of ISO keyboards
    {24, "="}, {27, "-"}, {30, "]"}, {33, "["}, {39, "'"}, {41, ";"}, {42, "\\"}, {43, ","}, {44, "/"},
    {47, "."}, {50, "`"}, {10, "<"},
    // editing and whitespace
    {36, "Return"}, {48, "Tab"}, {49, "Space"}, {51, "Backspace"}, {53, "Esc"}, {117, "Delete"},
    {114, "Insert"},
    // modifiers, by the role they play
    {55, "Ctrl"}, {54, "Right Ctrl"}, {56, "Shift"}, {60, "Right Shift"}, {58, "Alt"}, {61, "Right Alt"},
    {59, "Super"}, {62, "Right Super"}, {57, "Caps Lock"}, {63, "Fn"}, {110, "Menu"},
    // function keys
    {122, "F1"}, {120, "F2"}, {99, "F3"}, {118, "F4"}, {96, "F5"}, {97, "F6"}, {98, "F7"}, {100, "F8"},
    {101, "F9"}, {109, "F10"}, {103, "F11"}, {111, "F12"}, {105, "F13"}, {107, "F14"}, {113, "F15"},
    {106, "F16"}, {64, "F17"}, {79, "F18"}, {80, "F19"}, {90, "F20"},
    // navigation
    {115, "Home"}, {116, "Page Up"}, {119, "End"}, {121, "Page Down"},
    {123, "Left"}, {124, "Right"}, {125, "Down"}, {126, "Up"},
    // keypad
    {82, "Num 0"}, {83, "Num 1"}, {84, "Num 2"}, {85, "Num 3"}, {86, "Num 4"}, {87, "Num 5"}, {88, "Num 6"},
    {89, "Num 7"}, {91, "Num 8"}, {92, "Num 9"}, {65, "Num ."}, {67, "Num *"}, {69, "Num +"}, {75, "Num /"},
    {76, "Num Enter"}, {78, "Num -"}, {81, "Num ="}, {95, "Num ,"}, {71, "Num Lock"},
    // media
    {72, "Volume Up"}, {73, "Volume Down"}, {74, "Mute"},
    // Japanese keyboards
    {93, "\u00A5"}, {94, "_"}, {102, "Eisu"}, {104, "Kana"},
};

}  // namespace

std::string KeyCombo::keyLabel(std::uint16_t keyCode)
{
    for (const auto& [code, label] : keyLabels)
        if (code == keyCode) return label;
    return "Key code " + std::to_string(keyCode);
}

std::string KeyCombo::displayString() const
{
    return ModifierNames::combination(modifiers, keyLabel(keyCode));
}

void KeyCombo::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("keyCode", keyCode);
    writer.member("modifiers", modifiers);
    writer.endObject();
}

KeyCombo KeyCombo::fromJson(const json::Reader& reader)
{
    return KeyCombo{reader.get<std::uint16_t>("keyCode"), reader.get<std::uint64_t>("modifiers")};
}

}  // namespace vantrel

std::size_t std::hash<vantrel::KeyCombo>::operator()(const vantrel::KeyCombo& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.keyCode);
    vantrel::hashAppend(seed, value.modifiers);
    return seed;
}
