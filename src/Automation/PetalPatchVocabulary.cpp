#include "Automation/PetalPatchVocabulary.h"

#include "Automation/PetalAutomationError.h"

#include <QString>

#include <array>
#include <utility>

namespace vantrel::PetalPatchVocabulary {

namespace {

constexpr std::uint16_t returnKeyCode = 36;

}  // namespace

std::string lowercased(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

PetalEntry entry(std::string name, PetalTarget target)
{
    return PetalEntry{.id = Uuid::random(),
                      .name = std::move(name),
                      .subtitle = std::nullopt,
                      .symbolName = std::nullopt,
                      .target = std::move(target),
                      .enabled = true};
}

PetalModule module(const std::string& word)
{
    using Kind = PetalModule::Kind;
    static constexpr std::array<std::pair<std::string_view, Kind>, 4> collections{{
        {"actionCollection", Kind::actionCollection},
        {"clipboard", Kind::clipboardCollection},
        {"folder", Kind::folderCollection},
        {"application", Kind::applicationCollection},
    }};
    if (word == "empty") return PetalModule::Empty{};
    if (word == "singleAction")
        return PetalModule::SingleAction{entry("Action", PetalTarget::Folder{"~/Downloads"})};
    if (word == "keyCommand")
        return PetalModule::SingleAction{entry("Key", OutputType(OutputType::Key{KeyCombo{returnKeyCode, 0}}))};
    for (const auto& [name, kind] : collections)
        if (word == name) return PetalModule::collection(kind, {}, true);
    throw PetalAutomationError::invalidPatch("Unknown module " + word);
}

PetalEntrySelectionStyle selectionStyle(const std::string& word)
{
    if (const auto style = PetalEntrySelectionStyles::fromRawValue(word)) return *style;
    throw PetalAutomationError::invalidPatch("Unknown selectionStyle '" + word + "'; use scroll or directionalSplit.");
}

std::optional<PetalShapeFamily> shapeFamilyForStyle(std::string_view styleName)
{
    using F = PetalShapeFamily;
    static constexpr std::array<std::pair<std::string_view, F>, 13> families{{
        {"lotus", F::lotus},
        {"rose", F::rose},
        {"daisy", F::daisy},
        {"fan", F::wedge},
        {"wedge", F::wedge},
        {"camellia", F::pointedLeaf},
        {"pointedleaf", F::pointedLeaf},
        {"pointed leaf", F::pointedLeaf},
        {"tulip", F::tulip},
        {"orchid", F::orchid},
        {"maple", F::orchid},
        {"iris", F::blade},
        {"blade", F::blade},
    }};
    const std::string key = lowercased(styleName);
    for (const auto& [name, family] : families)
        if (key == name) return family;
    return std::nullopt;
}

}  // namespace vantrel::PetalPatchVocabulary
