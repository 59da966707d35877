#include "Petal/Models/PetalDefinition.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/StartingApplications.h"

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

constexpr std::int64_t minSeedLeaves = 1;
constexpr std::int64_t maxSeedLeaves = 9;

constexpr std::array<std::string_view, 8> seedSymbols{
    "arrow.up",   "arrow.up.right",  "arrow.right", "arrow.down.right",
    "arrow.down", "arrow.down.left", "arrow.left",  "arrow.up.left",
};

std::string seedLabel(std::int64_t leafCount, std::int64_t index)
{
    static constexpr std::array<std::string_view, 4> four{"Up", "Right", "Down", "Left"};
    static constexpr std::array<std::string_view, 6> six{"Up", "Up-Right", "Down-Right", "Down", "Down-Left", "Up-Left"};
    static constexpr std::array<std::string_view, 8> eight{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    const auto i = static_cast<std::size_t>(index);
    switch (leafCount) {
    case 4: return std::string(four[i]);
    case 6: return std::string(six[i]);
    case 8: return std::string(eight[i]);
    default: return "Leaf " + std::to_string(index + 1);
    }
}

PetalEntry seedEntry(std::string name, std::optional<std::string> subtitle, std::string symbol, PetalTarget target)
{
    return PetalEntry{.id = Uuid::random(),
                      .name = std::move(name),
                      .subtitle = std::move(subtitle),
                      .symbolName = std::move(symbol),
                      .target = std::move(target),
                      .enabled = true};
}

PetalTarget folder(std::string path) { return PetalTarget::Folder{std::move(path)}; }

PetalTarget application(std::string bundleIdentifier, std::string appName)
{
    return PetalTarget::Application{std::move(bundleIdentifier), std::move(appName)};
}

PetalTarget clipboard(std::string text) { return PetalTarget::Clipboard{std::move(text), false}; }

}  // namespace

std::vector<PetalLeaf> PetalDefinition::orderedLeaves() const
{
    std::vector<PetalLeaf> shown;
    for (const auto& leaf : leaves)
        if (leaf.enabled) shown.push_back(leaf);
    std::stable_sort(shown.begin(), shown.end(), [](const PetalLeaf& a, const PetalLeaf& b) { return a.order < b.order; });
    return shown;
}

Uuid PetalDefinition::resolvedPetalID(std::optional<std::string_view> frontmostBundleID) const
{
    if (!frontmostBundleID || frontmostBundleID->empty()) return id;
    const std::string_view frontmost = *frontmostBundleID;
    for (const auto& binding : appBindings)
        if (binding.bundleIdentifier == frontmost) return binding.petalID;
    for (const auto& binding : appBindings)
        if (!binding.bundleIdentifier.empty() && frontmost.starts_with(binding.bundleIdentifier)) return binding.petalID;
    return id;
}

PetalDefinition PetalDefinition::empty(std::string name, std::int64_t leafCount)
{
    const std::int64_t count = std::clamp(leafCount, minSeedLeaves, maxSeedLeaves);
    std::vector<PetalLeaf> leaves;
    leaves.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        leaves.push_back(PetalLeaf{
            .id = Uuid::random(),
            .label = seedLabel(count, i),
            .symbolName = std::string(seedSymbols[static_cast<std::size_t>(i) % seedSymbols.size()]),
            .order = i,
            .module = PetalModule::Empty{},
            .enabled = true,
            .entrySelectionStyle = PetalEntrySelectionStyle::scroll,
            .bearingDegrees = std::nullopt,
        });
    }
    return PetalDefinition{
        .id = Uuid::random(),
        .schemaVersion = currentSchemaVersion,
        .name = std::move(name),
        .layout = PetalLayout{count, 280, 64, 42},
        .leaves = std::move(leaves),
        .appearance = PetalAppearance::defaults(),
        .interaction = PetalInteractionSettings::defaults(),
        .appBindings = {},
    };
}

PetalDefinition PetalDefinition::workspaceTemplate()
{
    PetalDefinition petal = empty("Main Workspace", 6);

    const std::optional<std::string> noSubtitle;
    const std::optional<std::string> clip = "Clipboard";
    std::vector<PetalEntry> folders{
        seedEntry("Downloads", noSubtitle, "arrow.down.circle", folder("~/Downloads")),
        seedEntry("Documents", noSubtitle, "doc", folder("~/Documents")),
        seedEntry("Desktop", noSubtitle, "desktopcomputer", folder("~/Desktop")),
    };
    const StartingApplications desktop = StartingApplications::current();
    const NamedApplication& files = desktop.fileManager;
    const NamedApplication& browser = desktop.webBrowser;
    std::vector<PetalEntry> applications{
        seedEntry(files.nameOr(StartingApplications::fileManagerTitle), noSubtitle, "folder",
                  application(files.id, files.name)),
        seedEntry(browser.nameOr(StartingApplications::webBrowserTitle), noSubtitle, "safari",
                  application(browser.id, browser.name)),
        seedEntry("Ableton Live", noSubtitle, "waveform", application("com.ableton.live", "Ableton Live")),
    };
    std::vector<PetalEntry> snippets{
        seedEntry("Office hours", clip, "text.bubble",
                  clipboard("Happy to chat in office hours\u2014just reply with a time that works.")),
        seedEntry("Thanks", clip, "heart", clipboard("Thanks\u2014got it!")),
    };
    PetalEntry openDownloads = seedEntry("Open Downloads", noSubtitle, "folder",
                                         OutputType(OutputType::OpenFinderPath{"~/Downloads"}));

    auto& leaves = petal.leaves;
    leaves[0].label = "Up";
    leaves[0].module = PetalModule::FolderCollection{std::move(folders), true};
    leaves[1].label = "Right";
    leaves[1].module = PetalModule::ApplicationCollection{std::move(applications), true};
    leaves[2].label = "Down";
    leaves[2].module = PetalModule::ClipboardCollection{std::move(snippets), true};
    leaves[3].label = "Left";
    leaves[3].module = PetalModule::SingleAction{std::move(openDownloads)};
    return petal;
}

void PetalDefinition::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id.toString());
    writer.member("schemaVersion", schemaVersion);
    writer.member("name", name);
    writer.member("layout", layout);
    writer.member("leaves", leaves);
    writer.member("appearance", appearance);
    writer.member("interaction", interaction);
    writer.member("appBindings", appBindings);
    writer.endObject();
}

PetalDefinition PetalDefinition::fromJson(const json::Reader& reader)
{
    PetalDefinition petal;
    petal.id = reader.get<Uuid>("id");
    petal.schemaVersion = reader.get<std::int64_t>("schemaVersion");
    petal.name = reader.get<std::string>("name");
    petal.layout = reader.get<PetalLayout>("layout");
    for (const auto& element : reader["leaves"].elements()) petal.leaves.push_back(PetalLeaf::fromJson(element));
    petal.appearance = reader.get<PetalAppearance>("appearance");
    petal.interaction = reader.get<PetalInteractionSettings>("interaction");
    if (auto bindings = reader.optional("appBindings"))
        for (const auto& element : bindings->elements()) petal.appBindings.push_back(PetalAppBinding::fromJson(element));
    return petal;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalDefinition>::operator()(const vantrel::PetalDefinition& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.id);
    vantrel::hashAppend(seed, value.schemaVersion);
    vantrel::hashAppend(seed, value.name);
    vantrel::hashAppend(seed, value.layout);
    vantrel::hashAppend(seed, value.leaves.size());
    for (const auto& leaf : value.leaves) vantrel::hashAppend(seed, leaf);
    vantrel::hashAppend(seed, value.appearance);
    vantrel::hashAppend(seed, value.interaction);
    vantrel::hashAppend(seed, value.appBindings.size());
    for (const auto& binding : value.appBindings) vantrel::hashAppend(seed, binding);
    return seed;
}
