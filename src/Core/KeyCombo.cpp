#include "Core/KeyCombo.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/ModifierNames.h"

#include <array>
#include <utility>

namespace vantrel {

namespace {

constexpr std::array<std::pair<std::uint16_t, const char*>, 67> keyLabels{{
    // letters
    {0, "A"}, {1, "S"}, {2, "D"}, {3, "F"}, {4, "H"}, {5, "G"}, {6, "Z"}, {7, "X"}, {8, "C"}, {9, "V"},
    {11, "B"}, {12, "Q"}, {13, "W"}, {14, "E"}, {15, "R"}, {16, "Y"}, {17, "T"}, {31, "O"}, {32, "U"},
    {34, "I"}, {35, "P"}, {37, "L"}, {38, "J"}, {40, "K"}, {45, "N"}, {46, "M"},
    // digits
    {18, "1"}, {19, "2"}, {20, "3"}, {21, "4"}, {22, "6"}, {23, "5"}, {25, "9"}, {26, "7"}, {28, "8"},
    {29, "0"},
    // punctuation
    {24, "="}, {27, "-"}, {30, "]"}, {33, "["}, {39, "'"}, {41, ";"}, {42, "\\"}, {43, ","}, {44, "/"},
    {47, "."},
    // special keys
    {36, "\u21A9"}, {48, "\u21E5"}, {49, "Space"}, {51, "\u232B"}, {53, "\u238B"},
    // function keys
    {122, "F1"}, {120, "F2"}, {99, "F3"}, {118, "F4"}, {96, "F5"}, {97, "F6"}, {98, "F7"}, {100, "F8"},
    {101, "F9"}, {109, "F10"}, {103, "F11"}, {111, "F12"},
    // arrows
    {123, "\u2190"}, {124, "\u2192"}, {125, "\u2193"}, {126, "\u2191"},
}};

}  // namespace

std::string KeyCombo::keyLabel(std::uint16_t keyCode)
{
    for (const auto& [code, label] : keyLabels)
        if (code == keyCode) return label;
    return "Key" + std::to_string(keyCode);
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
